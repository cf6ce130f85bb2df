#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The page of the wheel whose draws cost gold coins: ten prizes round a pointer, two draw buttons, and a text area at the right.
class dailyLuckyWin_goldcoin_ExportJson final : public EagerLayout {
  static constexpr Colour drawsLeft{240, 210, 23};
  static constexpr PanelDesign prizeSlot(float x, float y) { return panel(50, 50).at(x, y); }
  static constexpr ImageDesign coin(float x, float y) { return image(frame::goldCoin).at(x, y).z(1); }

 public:
  UI_TOP(ccui_root, panel(685, 518));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(685, 518));
  UI_WIDGET(ccui_goldcoin_bg, ccui_win, image("goldcoin_BG.png").at(341, 258));
  UI_WIDGET(ccui_Image_35, ccui_win, image("goldcoin_bottmobg.png").at(186, 25).hidden());
  UI_WIDGET(ccui_gc_Label_6_0, ccui_win, label("111", 18, drawsLeft).at(253, 31, anchor::left).z(1));  // draws left today
  UI_WIDGET(ccui_gc_Label_6, ccui_win, label("今日剩余次数:", 18, drawsLeft).at(132, 31, anchor::left).z(1));
  UI_WIDGET(ccui_gctextLayer, ccui_win, panel(240, 350).at(424, 77).z(2));

  // The ring, clockwise from the left. The pointer turns about its centre, over the last slot and under the others.
  UI_WIDGET(ccui_gc_goods1, ccui_win, prizeSlot(44, 263).z(1));
  UI_WIDGET(ccui_gc_goods2, ccui_win, prizeSlot(75, 349).z(1));
  UI_WIDGET(ccui_gc_goods3, ccui_win, prizeSlot(146, 392).z(1));
  UI_WIDGET(ccui_gc_goods4, ccui_win, prizeSlot(229, 392).z(1));
  UI_WIDGET(ccui_gc_goods5, ccui_win, prizeSlot(297, 346).z(1));
  UI_WIDGET(ccui_gc_goods6, ccui_win, prizeSlot(325, 263).z(1));
  UI_WIDGET(ccui_gc_goods7, ccui_win, prizeSlot(297, 184).z(1));
  UI_WIDGET(ccui_gc_goods8, ccui_win, prizeSlot(231, 135).z(1));
  UI_WIDGET(ccui_gc_goods9, ccui_win, prizeSlot(145, 135).z(1));
  UI_WIDGET(ccui_gc_goods10, ccui_win, prizeSlot(75, 181));
  UI_WIDGET(ccui_gc_arrow, ccui_win, image("goldcoin_zhizhen1 .png").at(208, 288, anchor::right));  // the blank is part of the name

  UI_WIDGET(ccui_gc_closeBtn, ccui_win, appButton(look::closeInAllStates).at(671, 502).hidden());
  UI_WIDGET(ccui_Button_one, ccui_win, appButton({"goldcoin_onebtn1_1.png", "goldcoin_onebtn1.png"}).at(124, 76).z(1));
  UI_WIDGET(ccui_Button_ten, ccui_win, appButton({"goldcoin_tenbtn1_1.png", "goldcoin_tenbtn1.png"}).at(301, 76).z(1));

  // The player's coins
  UI_WIDGET(ccui_gc_cionnum, ccui_win, label("9999", 16, colour::white).aligned(HAlign::right).at(591, 29, {0, 0.42122063}).z(1));
  UI_WIDGET(ccui_Label_28, ccui_win, label("剩余:", 16, colour::wordGold).at(571, 30).z(1));
  UI_WIDGET(ccui_Image_27, ccui_win, coin(533, 28));

  // The price of each draw button, and help
  UI_WIDGET(ccui_Image_30, ccui_win, coin(150, 108));
  UI_WIDGET(ccui_Label_33, ccui_win, label("10w", 20, colour::white).at(116, 108).z(1));
  UI_WIDGET(ccui_gc_Button_tips, ccui_win, appButton(look::help).at(41, 475).z(100));
  UI_WIDGET(ccui_Label_34, ccui_win, label("100W", 20, colour::white).at(290, 108).z(1));
  UI_WIDGET(ccui_Image_31, ccui_win, coin(330, 107));

  UI_WIDGET(ccui_Label_23, ccui_win, label("活动时间:", 16, colour::wordGold).at(407, 485).z(2));
  UI_WIDGET(ccui_activity_time, ccui_win, label("0000000000000", 16, colour::white).at(442, 485, {0, 0.5253873}).z(1));
};

}  // namespace ccs_ui
