#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// One pack of the chained deal pack page: its discount, four item slots, the full price crossed out over the current price, and
/// at the foot the buy button under the unlock hint. The owner shows the bought mark, the hint or the button.
class juhuilibao_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(210, 343));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(210, 343).at(0, -1));
  UI_WIDGET(ccui_secbg1, ccui_win, image("juhuilibao_ka.png").at(108, 172));
  UI_WIDGET(ccui_item1, ccui_win, image(frame::itemSlot).at(61, 266));
  UI_WIDGET(ccui_item2, ccui_win, image(frame::itemSlot).at(151, 266));
  UI_WIDGET(ccui_item3, ccui_win, image(frame::itemSlot).at(61, 185));
  UI_WIDGET(ccui_item4, ccui_win, image(frame::itemSlot).at(150, 185));
  UI_WIDGET(ccui_gButton, ccui_win, appButton(look::standard, "购买").at(108, 40));
  UI_WIDGET(ccui_yigouma, ccui_win, image("juhuilibao_word1.png").at(107, 225));
  UI_WIDGET(ccui_oldprice, ccui_win, label("原价：", 18, {210, 180, 140}).at(69, 114));
  UI_WIDGET(ccui_newprice, ccui_win, label("现价：", 18, colour::white).at(69, 83));
  UI_WIDGET(ccui_yuanb, ccui_win, image(frame::ingot).at(104, 114));
  UI_WIDGET(ccui_yuanb1, ccui_win, image(frame::ingot).at(103, 85));
  UI_WIDGET(ccui_oldnum, ccui_win, label("12345", 18, {210, 180, 140}).at(151, 113));
  UI_WIDGET(ccui_newnum, ccui_win, label("1234", 18, colour::white).at(147, 84));
  UI_WIDGET(ccui_pirceline, ccui_win, stretched("com_line3.png", 170, 2).at(110, 113));  // crosses out the full price
  UI_WIDGET(ccui_tips, ccui_win, label("购买前一个解锁", 18, colour::brightGreen).at(108, 42));
  UI_WIDGET(ccui_zhekou, ccui_win, image("juhuilibao_zhekou1.2.png").at(34, 311));
};

}  // namespace ccs_ui
