#pragma once

#include "ccs_ui/designs/war_parts.h"

namespace ccs_ui {

/// The body of the flag war, for the activity hall's war layer: six page buttons over an empty page area. The three reward buttons
/// share one page.
class flagWarWin_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(880, 520));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(880, 520).z(1));
  UI_WIDGET(ccui_bg2_0, ccui_win, nineSlice(frame::windowPanel, 880, 460).at(443, 231));
  UI_WIDGET(ccui_mainLayer, ccui_win, panel(870, 450).at(9, 8));
  UI_WIDGET(ccui_btn1, ccui_win, war::pageButton("夺旗争霸", 69));
  UI_WIDGET(ccui_btn2, ccui_win, war::pageButton("第一奖励", 190));
  UI_WIDGET(ccui_btn3, ccui_win, war::pageButton("第二奖励", 311));
  UI_WIDGET(ccui_btn4, ccui_win, war::pageButton("第三奖励", 433));
  UI_WIDGET(ccui_btn5, ccui_win, war::pageButton("个人积分", 554));
  UI_WIDGET(ccui_btn6, ccui_win, war::pageButton("夺旗规则", 676));
};

}  // namespace ccs_ui
