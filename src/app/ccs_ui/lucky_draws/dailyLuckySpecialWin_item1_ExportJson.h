#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// One prize of the staged wheel: its picture, a number at the top-left corner, and a caption that hangs below the slot.
class dailyLuckySpecialWin_item1_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(60, 60));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(60, 60));
  UI_WIDGET(ccui_gold, ccui_win, image("dailyLuckyWin_gold1.png").at(29, 30));
  UI_WIDGET(ccui_text, ccui_win, label("+10点vip经验", 16, {97, 255, 0}).at(32, -10));
  UI_WIDGET(ccui_NumLayer, ccui_win, panel(20, 20).at(9, 49, anchor::centre));
  UI_WIDGET(ccui_goldNum, ccui_win, image("dailyLuckyWin_58.png").at(11, 51).hidden());
};

}  // namespace ccs_ui
