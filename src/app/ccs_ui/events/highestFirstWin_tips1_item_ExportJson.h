#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// One row of the first-drop record pop-up, as wide as its list layer: the scene, the boss, the record and the time, each under its
/// column title.
class highestFirstWin_tips1_item_ExportJson final : public EagerLayout {
  static constexpr LabelDesign cell(Literal sample, float x) { return label(sample, 20, colour::white).at(x, 22); }

 public:
  UI_TOP(ccui_root, panel(810, 48));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(810, 48));
  UI_WIDGET(ccui_bg, ccui_win, stretched("highestFirstWin_bg5.png", 810, 48).at(402, 23));
  UI_WIDGET(ccui_scene, ccui_win, cell("神殿一层", 81));
  UI_WIDGET(ccui_boss, ccui_win, cell("炎魔领主", 231));
  UI_WIDGET(ccui_record, ccui_win, cell("炎魔领主", 436));
  UI_WIDGET(ccui_time, ccui_win, cell("炎魔领主", 673));
};

}  // namespace ccs_ui
