#pragma once

#include "ccs_ui/designs/war_parts.h"

namespace ccs_ui {

/// The body of the camp battle, for the activity hall's war layer: three page buttons over an empty page area.
class campWin_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(880, 520));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(880, 520).z(1));
  UI_WIDGET(ccui_bg2_0, ccui_win, nineSlice(frame::windowPanel, 880, 460).at(443, 231));
  UI_WIDGET(ccui_mainLayer, ccui_win, panel(870, 450).at(9, 8));
  UI_WIDGET(ccui_btn1, ccui_win, war::pageButton("阵营奖励", 69));
  UI_WIDGET(ccui_btn2, ccui_win, war::pageButton("个人奖励", 190));
  UI_WIDGET(ccui_btn3, ccui_win, war::pageButton("活动规则", 311));
};

}  // namespace ccs_ui
