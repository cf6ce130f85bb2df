/*
 * Sets out the cart escort window as a flat list of widgets under one window panel, with five
 * grade columns in an upper panel and the refresh and start controls in a lower one. A grade is
 * not grouped: its card, badge, cart picture, caption and two slots are tied together only by
 * their x positions. Counts, costs and times are separate labels beside their captions, and some
 * widgets start hidden.
 */
#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The cart escort window: the five cart grades side by side with their rewards, the escorts and robberies left above them, and the
/// refresh costs, the escort time and the start button below.
class escortWin_main_ExportJson final : public EagerLayout {
  // Places text by its left edge, so a value that grows from one digit to two extends to the right
  // and keeps its distance from the caption before it.
  static constexpr LabelDesign line(Literal text, float size, Colour colour, float x, float y) {
    return label(text, size, colour).at(x, y, anchor::left);
  }
  static constexpr ImageDesign picture(Literal frame, float x, float y) { return image(frame).at(x, y); }
  static constexpr LabelDesign rewardCaption(float x) { return label("护送奖励", 20, colour::tipTitle).at(x, 264); }

 public:
  UI_TOP(ccui_root, panel(920, 565));
  UI_COLOUR_LAYER(ccui_root);
  // The window sits 9 points low in the root, which evens out the raised content: the background's
  // height of 292 becomes 283 in the root, about half of 565.
  UI_WIDGET(ccui_win, ccui_root, panel(920, 565).at(0, -9));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(frame::window, 920, 565).at(465, 292));
  UI_WIDGET(ccui_titlebg, ccui_win, image(frame::titlePlate).at(465, 587));
  // Both inner panels stand on their bottom edge. This one covers heights 34 to 136 and the next
  // 141 to 513, which leaves a gap of 5 points.
  UI_WIDGET(ccui_Image_14_0, ccui_win, nineSlice(frame::innerPanel, 880, 102).at(465, 34, anchor::bottom));
  UI_WIDGET(ccui_Image_14, ccui_win, nineSlice(frame::innerPanel, 880, 372).at(465, 141, anchor::bottom));
  UI_WIDGET(ccui_titleLabel, ccui_win, label("护送镖车", 24, colour::noticeText).at(465, 577));
  UI_WIDGET(ccui_Label_7, ccui_win, line("剩余护送次数：", 18, colour::body, 712, 529));
  UI_WIDGET(ccui_Label_7_0, ccui_win, line("护送时间：", 16, colour::body, 749, 112));
  // The caption starts at 712 and has seven full-width characters of size 18, about 126 points, so
  // it ends near 838, just before this value at 840. A longer caption needs the value moved.
  UI_WIDGET(ccui_timelabel, ccui_win, line("3次", 18, colour::timeGreen, 840, 529));
  UI_WIDGET(ccui_timeNum, ccui_win, line("20分钟", 16, colour::timeGreen, 832, 112));
  UI_WIDGET(ccui_Label_7_1, ccui_win, line("刷新消耗：", 18, colour::body, 36, 89));
  // Belongs with the count `ccui_Label_7_1_0` at x 191, right behind this three-character name.
  // Both start hidden and make sense only when shown together.
  UI_WIDGET(ccui_needNum, ccui_win, line("押镖令", 18, {250, 0, 255}, 136, 113).hidden());
  // The tick box and the caption after it start hidden as a pair, so they have to be shown and
  // hidden together.
  UI_WIDGET(ccui_cilk, ccui_win, checkBox(look::tick).nineSliced(32, 32).at(57, 59).hidden());
  UI_WIDGET(ccui_Label_19, ccui_win, line("材料不足自动购买", 14, colour::eventText, 75, 60).hidden());
  UI_WIDGET(ccui_btn1, ccui_win, pushButton(look::standard, "绑元刷新").at(289, 89));
  UI_WIDGET(ccui_btn2, ccui_win, pushButton(look::second, "开始护送").at(819, 66));

  // The grade columns, which stand a point or two off an even grid
  UI_WIDGET(ccui_bg1, ccui_win, picture("escortWin_comBg.png", 114, 327));
  // The cards step by 175 points, except the last step of 176, from 639 to 815.
  UI_WIDGET(ccui_bg2, ccui_win, picture("escortWin_comBg.png", 289, 327));
  UI_WIDGET(ccui_bg3, ccui_win, picture("escortWin_comBg.png", 464, 327));
  UI_WIDGET(ccui_bg4, ccui_win, picture("escortWin_comBg.png", 639, 327));
  UI_WIDGET(ccui_bg5, ccui_win, picture("escortWin_comBg.png", 815, 327));
  // This badge stands 63 points left of its card's x; the other four stand 58 left of theirs.
  UI_WIDGET(ccui_bg1_1, ccui_win, picture("escortWin_lv1.png", 51, 429));
  UI_WIDGET(ccui_bg2_1, ccui_win, picture("escortWin_lv2.png", 231, 429));
  UI_WIDGET(ccui_bg3_1, ccui_win, picture("escortWin_lv3.png", 406, 429));
  UI_WIDGET(ccui_bg4_1, ccui_win, picture("escortWin_lv4.png", 581, 429));
  UI_WIDGET(ccui_bg5_1, ccui_win, picture("escortWin_lv5.png", 757, 429));

  UI_WIDGET(ccui_closebtn, ccui_win, pushButton(look::close).at(908, 565));
  UI_WIDGET(ccui_Label_7_2, ccui_win, line("剩余劫镖次数：", 18, colour::body, 520, 529));
  UI_WIDGET(ccui_timelabel2, ccui_win, line("3次", 18, colour::timeGreen, 649, 529));
  // Shares the left end of the top line with `ccui_text`, which starts at 29 on the same height,
  // so showing both makes them overlap.
  UI_WIDGET(ccui_Label_7_2_3, ccui_win, line("每天的15:00-15:30,19:00-19:30为双倍护送时间", 14, colour::body, 39, 529).hidden());
  UI_WIDGET(ccui_btn3, ccui_win, pushButton(look::standard, "一键刷新").at(524, 89));
  UI_WIDGET(ccui_Label_7_1_0, ccui_win, line("*1", 18, colour::body, 191, 113).hidden());

  // Two reward slots under each grade, made from the fifth grade down
  UI_WIDGET(ccui_level5, ccui_win, picture(frame::itemSlot, 777, 200));
  // The slots of a pair are 78 points apart and straddle their column: 777 and 855 have their
  // middle at 816, beside the card at 815.
  UI_WIDGET(ccui_gold5, ccui_win, picture(frame::itemSlot, 855, 200));
  UI_WIDGET(ccui_level4, ccui_win, picture(frame::itemSlot, 600, 200));
  UI_WIDGET(ccui_gold4, ccui_win, picture(frame::itemSlot, 678, 200));
  UI_WIDGET(ccui_level3, ccui_win, picture(frame::itemSlot, 424, 200));
  UI_WIDGET(ccui_gold3, ccui_win, picture(frame::itemSlot, 502, 200));
  UI_WIDGET(ccui_level2, ccui_win, picture(frame::itemSlot, 250, 200));
  UI_WIDGET(ccui_gold2, ccui_win, picture(frame::itemSlot, 328, 200));
  UI_WIDGET(ccui_level1, ccui_win, picture(frame::itemSlot, 74, 200));
  UI_WIDGET(ccui_gold1, ccui_win, picture(frame::itemSlot, 152, 200));
  UI_WIDGET(ccui_Label_36, ccui_win, rewardCaption(115));
  UI_WIDGET(ccui_Label_36_0, ccui_win, rewardCaption(289));
  UI_WIDGET(ccui_Label_36_1, ccui_win, rewardCaption(464));
  UI_WIDGET(ccui_Label_36_2, ccui_win, rewardCaption(639));
  UI_WIDGET(ccui_Label_36_2_3, ccui_win, rewardCaption(815));
  UI_WIDGET(ccui_bg1_0, ccui_win, picture("escort1.png", 113, 385));
  UI_WIDGET(ccui_bg2_0, ccui_win, picture("escort2.png", 289, 385));
  UI_WIDGET(ccui_bg3_0, ccui_win, picture("escort3.png", 464, 385));
  UI_WIDGET(ccui_bg4_0, ccui_win, picture("escort4.png", 639, 385));
  UI_WIDGET(ccui_bg5_0, ccui_win, picture("escort5.png", 815, 385));

  // The refresh costs
  UI_WIDGET(ccui_Image_23, ccui_win, picture(frame::boundIngot, 182, 89));
  UI_WIDGET(ccui_cost1, ccui_win, line("20", 18, colour::body, 200, 89));
  UI_WIDGET(ccui_Image_23_0, ccui_win, picture(frame::ingot, 417, 89));
  UI_WIDGET(ccui_cost2, ccui_win, line("2", 18, colour::body, 435, 89));
  // Repeats the amount of `ccui_cost1` inside its own text, as the next label repeats
  // `ccui_cost2`. A changed price must be set in both places.
  UI_WIDGET(ccui_cost1_3, ccui_win, label("每次消耗20绑元", 16, colour::body).at(289, 51));
  UI_WIDGET(ccui_cost1_3_4, ccui_win, label("2元宝刷新到最高级", 16, colour::body).at(524, 51));
  UI_WIDGET(ccui_text, ccui_win, line("text", 18, colour::timeGreen, 29, 529));
};

}  // namespace ccs_ui
