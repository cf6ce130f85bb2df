/*
 * Builds the whole page at once, including parts that start hidden: the claim group, the hint
 * strip and an ingot price. Several hidden parts share their place with visible ones, so whoever
 * shows them must also hide what lies there. At the top, z order and then declaration order decide
 * what covers what. The constants at the head of the class keep repeated looks, colours and
 * positions in one place.
 */
#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The golden eggs, a page of the event hall: eggs to smash on the left, six prizes and the record on the right. The owner puts egg
/// cells into `ccui_eggLayer`, and gives the placeholder images their pictures.
class goldenEggWin_ExportJson final : public EagerLayout {
  // The caption's size and colour are part of the look, so the button below passes only its text.
  static constexpr ButtonLook claim{"goldenEggWin_btn1.png", "goldenEggWin_btn2.png", "goldenEggWin_btn3.png", 16, colour::captionRose};
  static constexpr ButtonLook smashAll{"com_shenhuang_btn1.png", "com_shenhuang_btn2.png", "com_shenhuang_btn3.png", 18,
                                       colour::pureYellow};
  static constexpr Literal placeholder = "attrName_attr11.png";
  static constexpr Colour orange{255, 169, 0};
  static constexpr Colour amber{255, 183, 0};
  // The anchor is set to the centre, so x is the middle of the slot. The slots are 50 wide but
  // unevenly spaced: those at 196 and 239 are only 43 apart and overlap by 7.
  static constexpr PanelDesign timeSlot(float x) { return panel(50, 50).at(x, 453, anchor::centre).z(1); }
  // Anchored at the left, so a longer text grows to the right and its start stays put.
  static constexpr LabelDesign line(Literal text, Colour ink, float x, float y) { return label(text, 16, ink).at(x, y, anchor::left); }

 public:
  UI_TOP(ccui_root, panel(669, 499));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(669, 499).at(0, 1));
  UI_WIDGET(ccui_Image_39, ccui_win, nineSlice("goldenEggWin_bg5.png", {8, 8, 1, 1}, 464, 445).at(232, 222));
  UI_WIDGET(ccui_left, ccui_win, image(placeholder).at(233, 253));
  UI_WIDGET(ccui_right, ccui_win, image(placeholder).at(567, 341));
  UI_WIDGET(ccui_Image_11, ccui_win, image("goldenEggWin_word1.png").at(569, 481));
  UI_WIDGET(ccui_Image_11_1, ccui_win, image(placeholder).at(568, 91));
  UI_WIDGET(ccui_word2, ccui_win, image("goldenEggWin_word2.png").at(569, 164));
  UI_WIDGET(ccui_goods1, ccui_win, image(frame::itemSlot).at(525, 424));
  UI_WIDGET(ccui_goods2, ccui_win, image(frame::itemSlot).at(612, 424));
  UI_WIDGET(ccui_Image_24, ccui_win, image("goldenEggWin_bg8.png").at(232, 456).hidden());
  UI_WIDGET(ccui_recordLayer, ccui_win, panel(190, 136).at(473, 9));
  // With egg cells of 106 by 134, four fit across (424 of 460) and two down (268 of 320).
  UI_WIDGET(ccui_eggLayer, ccui_win, panel(460, 320).at(6, 94));

  // The count of smashed eggs, which goes with the hidden claim button
  UI_WIDGET(ccui_Label_26_0_1, ccui_win, label("砸蛋：", 14, orange).at(118, 26, anchor::left).hidden());
  UI_WIDGET(ccui_Image_35, ccui_win, image("goldenEggWin_word3.png").at(20, 46).hidden());
  // Starts at x 166 on the height of the daily limit, whose number begins at 128, so the claim
  // group and the foot's texts compete for the same space.
  UI_WIDGET(ccui_eggNum, ccui_win, label("100/100", 14, colour::white).at(166, 26, anchor::left).hidden());

  // The top strip
  UI_WIDGET(ccui_timeLayer1, ccui_win, timeSlot(140));
  UI_WIDGET(ccui_timeLayer2, ccui_win, timeSlot(196));
  UI_WIDGET(ccui_timeLayer3, ccui_win, timeSlot(239));
  UI_WIDGET(ccui_timeLayer4, ccui_win, timeSlot(299));
  UI_WIDGET(ccui_timeLayer5, ccui_win, timeSlot(351));
  UI_WIDGET(ccui_timeLayer6, ccui_win, timeSlot(398));
  UI_WIDGET(ccui_whyBtn, ccui_win, appButton(look::help).at(649, 478));
  // Shares z 1 with the time slots and is declared after them, so it is drawn over them.
  // `ccui_Image_top` comes later still and covers both.
  UI_WIDGET(ccui_Image_8, ccui_win, image(placeholder).scaled(0.7).at(232, 453).z(1));

  UI_WIDGET(ccui_goods3, ccui_win, image(frame::itemSlot).at(525, 346));
  UI_WIDGET(ccui_goods4, ccui_win, image(frame::itemSlot).at(612, 346));
  UI_WIDGET(ccui_goods5, ccui_win, image(frame::itemSlot).at(525, 269));
  UI_WIDGET(ccui_goods6, ccui_win, image(frame::itemSlot).at(612, 269));

  // A reward to claim
  UI_WIDGET(ccui_reward, ccui_win, image(frame::itemSlot).at(74, 46).hidden());
  UI_WIDGET(ccui_getBtn, ccui_win, appButton(claim, "领取").at(161, 61).hidden());

  // The hint strip, under the line of the opening days
  UI_WIDGET(ccui_reward_1, ccui_win, nineSlice("goldenEggWin_bg6.png", {8, 13, 1, 1}, 462, 31).at(232, 429).hidden());
  UI_WIDGET(ccui_Label_26_0, ccui_win, line("* 点击金蛋即可砸开，每次消耗1个小金锤", amber, 14, 430).hidden());
  UI_WIDGET(ccui_Label_26_0_1_0, ccui_win, line("单次：", orange, 234, 430).hidden());
  UI_WIDGET(ccui_timeNum1, ccui_win, line("100/100", colour::white, 281, 430).hidden());

  // The foot: hammers, their price, the daily limit and the controls
  UI_WIDGET(ccui_Label_26_0_1_0_1, ccui_win, line("小金锤：", orange, 15, 62));
  // Despite its name this is the number of hammers, as it follows the hammer caption.
  UI_WIDGET(ccui_timeNum2, ccui_win, line("100", colour::white, 80, 62));
  UI_WIDGET(ccui_Label_26_0_1_1, ccui_win, line("自动购买", amber, 351, 25).z(2));
  // A price in ingots, while the visible `ccui_Label47` gives one in bound ingots. It begins at
  // 384, inside the auto-buy caption that starts at 351.
  UI_WIDGET(ccui_eggNum_0, ccui_win, label("50元宝/个", 14, colour::white).at(384, 28, anchor::left).hidden());
  UI_WIDGET(ccui_allBtn, ccui_win, appButton(smashAll, "全部砸开").at(348, 67));
  UI_WIDGET(ccui_CheckBox, ccui_win, checkBox(look::tick).nineSliced(30, 30).at(434, 25));
  UI_WIDGET(ccui_Label_4, ccui_win, line("每日次数限制：", amber, 15, 25));
  UI_WIDGET(ccui_time_limit, ccui_win, line("10", colour::white, 128, 25));
  UI_WIDGET(ccui_checkBtn, ccui_win, appButton({"com_reward_check.png"}).at(567, 208));
  UI_WIDGET(ccui_Label46, ccui_win, line("金锤:", orange, 221, 25));
  UI_WIDGET(ccui_Label47, ccui_win, line("20绑元/个", colour::white, 259, 25));

  // The title and the opening days
  UI_WIDGET(ccui_Image_top, ccui_win, image("goldenEggWin_top.png").at(232, 456).z(1));
  // Centred, unlike its neighbour: five characters of 16 make about 80, so it ends near 210, just
  // before the days start at 211.
  UI_WIDGET(ccui_Label_actime, ccui_win, label("活动时间：", 16, colour::white).at(170, 433).z(2));
  UI_WIDGET(ccui_Label_time, ccui_win, line("每周二、周四开启", colour::white, 211, 432).z(2));
};

}  // namespace ccs_ui
