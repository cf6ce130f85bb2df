#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The summary of one card for the tall unlock conditions tip: its name, its slot, its combat power and two attributes.
class bookWin_item6_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(254, 108));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(254, 108));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(frame::itemRow, 254, 108).at(125, 54));
  UI_WIDGET(ccui_titleBg, ccui_win, image("bookWin_titleBg1.png").at(125, 91));
  UI_WIDGET(ccui_Label_5, ccui_win, label("炎魔领主", 18, {255, 0, 20}).at(11, 92, anchor::left));
  UI_WIDGET(ccui_Image_6, ccui_win, image(frame::itemSlot).at(45, 40));
  UI_WIDGET(ccui_Label_7, ccui_win, label("战力：", 16, colour::attributeName).at(87, 64, anchor::left));
  UI_WIDGET(ccui_battle, ccui_win, label("10000", 16, colour::ruleHeading).at(132, 64, anchor::left));
  UI_WIDGET(ccui_property1, ccui_win, label("伤害追加：", 16, colour::attributeName).at(87, 41, anchor::left));
  UI_WIDGET(ccui_property2, ccui_win, label("战力：", 16, colour::attributeName).at(87, 18, anchor::left));
};

}  // namespace ccs_ui
