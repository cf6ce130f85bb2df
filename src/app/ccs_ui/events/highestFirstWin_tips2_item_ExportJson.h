#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// One row of the first-drop winners pop-up, as wide as its list layer: the record and the character who made it.
class highestFirstWin_tips2_item_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(810, 48));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(810, 48));
  UI_WIDGET(ccui_bg, ccui_win, stretched("highestFirstWin_bg5.png", 810, 48).at(402, 23));
  UI_WIDGET(ccui_record, ccui_win, label("神殿一层", 20, colour::white).at(279, 23));
  UI_WIDGET(ccui_name, ccui_win, label("炎魔领主", 20, colour::white).at(669, 23));
};

}  // namespace ccs_ui
