/*
 * Builds the screen as one tree: the root holds a window panel, and every other widget is a direct
 * child of that panel, so their positions share one origin. Private helpers keep the rule lines
 * and reward slots alike. The texts are starting content, and nothing here counts time or handles
 * a press.
 */
#pragma once

#include "ccs_ui/designs/boss_parts.h"

namespace ccs_ui {

/// The entry window of the personal boss dungeon, full screen: a banner, the dungeon's rules under "副本内容", the time left
/// today, six slots for the rewards under "副本奖励" and the enter button.
class gerenbossWin_ExportJson final : public StreamedLayout {
  static constexpr Colour headingGold{242, 183, 53};
  static constexpr ButtonLook enter{"com_btnStyle1N.png", "com_btnStyle1P.png", "com_btnStyle1N.png", 17, {250, 217, 170}};

  // Hung by its top left corner, so a taller box extends downwards. The width runs from 174 to
  // 799, inside the inner frame's 156 to 806.
  static constexpr LabelDesign rule(Literal text, Colour colour, float height, float top) {
    return label(text, 16, colour).wrapped(625, height).at(174, top, anchor::topLeft);
  }
  static constexpr ImageDesign slot(float x) { return image("mainItemBg2.png").lateSize(72, 74).at(x, 156); }

 public:
  UI_STREAMED(gerenbossWin_ExportJson, "commonUI0", "darkPalaceWin0");

  UI_TOP(ccui_root, panel(960, 640).tag(3));
  UI_WIDGET(ccui_win, ccui_root, panel(960, 640).tag(4));
  UI_WIDGET(ccui_Bg, ccui_win, nineSlice("mainViewBg1.png", {210, 155, 10, 10}, 680, 480).at(480, 332).tag(6));
  UI_WIDGET(ccui_layerBg, ccui_win, nineSlice("mainFrameBg6.png", {55, 45, 1, 1}, 650, 396).at(481, 309).tag(7));
  UI_WIDGET(ccui_titleLabel, ccui_win, label("个人BOSS", 24, {251, 153, 0}).at(476, 533).tag(8));
  UI_WIDGET(ccui_closeBtn, ccui_win, pushButton(look::close).at(790, 541).tag(9));
  UI_WIDGET(ccui_titleImg, ccui_win, stretched("gerenboss.png", 640, 96).at(481, 456).tag(10));
  UI_WIDGET(ccui_titleLabel2, ccui_win, label("副本奖励", 24, headingGold).at(219, 216).tag(11));
  UI_WIDGET(ccui_desLabel, ccui_win,
            rule("每位玩家每天可以免费获得60分钟副本时间，只有身在副本才会计算，可以随时进入。", colour::ruleText, 23, 347).tag(14));
  UI_WIDGET(ccui_label1, ccui_win, label("副本剩余时间：", 20, colour::ruleText).at(174, 268, anchor::topLeft).tag(20));
  // Heads the rules; ccui_titleLabel2 heads the reward slots.
  UI_WIDGET(ccui_rewardLabel, ccui_win, label("副本内容", 24, headingGold).at(221, 389).tag(26));

  // Centres step by 80 and slots are 72 wide, which leaves gaps of 8.
  UI_WIDGET(ccui_Item1, ccui_win, slot(209).tag(27));
  UI_WIDGET(ccui_Item2, ccui_win, slot(289).tag(29));
  UI_WIDGET(ccui_Item3, ccui_win, slot(369).tag(30));
  UI_WIDGET(ccui_Item4, ccui_win, slot(449).tag(31));
  UI_WIDGET(ccui_Item5, ccui_win, slot(529).tag(32));
  UI_WIDGET(ccui_Item6, ccui_win, slot(609).tag(33));
  UI_WIDGET(ccui_enterBtn, ccui_win, pushButton(enter, "进入副本").at(724, 159).tag(34));

  UI_WIDGET(ccui_desLabel_0_1, ccui_win,
            rule("副本内有大量BOSS和精英怪，每周定时刷新所有怪物，刷新时间为：", colour::ruleText, 26, 372).tag(61));
  UI_WIDGET(ccui_remainingTime, ccui_win, label("1", 20, {95, 249, 0}).at(322, 268, anchor::topLeft).tag(73));
  // The box reaches down to 278, past the next rule's top at 299, so a second line of text would
  // run into that rule.
  UI_WIDGET(ccui_desLabel_0_0, ccui_win,
            rule("玩家可以根据自己的实力有选择的挑战里面的BOSS，BOSS掉落和世界掉落一致。", colour::ruleText, 45, 323).tag(102));
  UI_WIDGET(ccui_desLabel_0_0_0, ccui_win,
            rule("每天晚上24:00还在副本内会被踢出副本，开始新一天的时间计算。", boss::alarmRed, 45, 299).tag(184));
  // Ends the sentence of ccui_desLabel_0_1 in another colour. It shares the top of 372 and starts
  // inside that label's box, so a longer text there would run into it.
  UI_WIDGET(ccui_desLabel_0_1_0, ccui_win,
            label("每周日24点", 16, colour::highlightGreen).wrapped(120, 26).at(657, 372, anchor::topLeft).tag(186));
};

}  // namespace ccs_ui
