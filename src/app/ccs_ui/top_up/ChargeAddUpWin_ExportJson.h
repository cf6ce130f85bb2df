/*
 * Arranges a 960 by 640 window in which three tabs share one banner and one list area. The tabs do
 * no switching here: each has its own layer of texts, and all three layers start hidden on the
 * same rectangle over the banner. The owner therefore has to hide the old layer when it shows
 * another, or their texts overlap. The reward rows go into a single layer below the banner, which
 * stays visible for all the tabs. Times, ranks and amounts are sample texts in labels of their
 * own, next to fixed captions.
 */
#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The full-screen window of the top-up events: three tabs on the left, and on the right a banner over the reward rows. Each tab has
/// a layer of texts on the banner; the owner shows the one that is chosen.
class ChargeAddUpWin_ExportJson final : public ReportingLayout {
  static constexpr SlicedFrame column{"com_equipLayerBg.png", {200, 200, 200, 100}};
  // The second and third pictures are the same, so those two button states look alike.
  static constexpr ButtonLook tabLook{"mainFrameBg8.png", "mainFrameBg9.png", "mainFrameBg9.png", 24, colour::white};
  // Tabs are 50 high and stand 66 apart (511, 445, 379), which leaves a gap of 16 between them.
  static constexpr PushButtonDesign tab(Literal text, float y) { return pushButton(tabLook, text).nineSliced(190, 50).at(139, y); }
  static constexpr PanelDesign infoLayer() { return panel(664, 120).at(266, 430).hidden(); }
  static constexpr LabelDesign rankingRule(float x) {
    return label("活动结束后，根据排行榜的排名，会对应发送邮件奖励给上榜玩家", 20, colour::noticeText).at(x, 100, anchor::left);
  }
  // A caption is centred on x, but the value after it is anchored at its left, so a new caption
  // text needs a new x. For the time left, seven characters of 20 make 140; centred on 79 they run
  // from 9 to 149, and the value starts at 150.
  static constexpr LabelDesign caption(Literal text, float x, float y) { return label(text, 20, colour::white).at(x, y); }
  static constexpr LabelDesign timeLeft(float x, float y) { return label("3天15小时10分", 20, colour::timeGreen).at(x, y, anchor::left); }
  static constexpr LabelDesign standing(Literal sample, float x) { return label(sample, 20, colour::rankingName).at(x, 23, anchor::left); }

 public:
  UI_REPORTING(ChargeAddUpWin_ExportJson, "commonUI0", "ChargeAddUpWin0");

  UI_TOP(ccui_root, panel(960, 640).tag(1));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(960, 640).tag(2));
  UI_WIDGET(ccui_bg, ccui_win, image("com_winBg.png").lateSize(960, 577).at(481, 291).tag(3));
  UI_WIDGET(ccui_titlebg, ccui_win, image("com_winTitleBg.png").lateSize(961, 64).at(480, 608).tag(5));
  UI_WIDGET(ccui_closeBtn, ccui_win, pushButton(look::close).at(932, 606).tag(7));

  UI_WIDGET(ccui_leftBg1, ccui_win, nineSlice(column, 221, 532).at(139, 290).tag(8));
  UI_WIDGET(ccui_leftBg2, ccui_win, nineSlice(frame::propertyPanel, 205, 505).at(139, 292).tag(13));
  UI_WIDGET(ccui_rightBg1, ccui_win, nineSlice(column, 680, 532).at(597, 290).tag(10));
  UI_WIDGET(ccui_rightBg2, ccui_win, nineSlice(frame::propertyPanel, 660, 380).at(598, 231).tag(15));
  UI_WIDGET(ccui_Image_9, ccui_win, image("ChangeAddupWin_BossBg.jpg").lateSize(664, 122).at(597, 488).tag(12));

  UI_WIDGET(ccui_oneBtn, ccui_win, tab("单笔充值", 511).tag(16));
  UI_WIDGET(ccui_chargeRankBtn, ccui_win, tab("充值排行", 445).tag(18));
  UI_WIDGET(ccui_payRankBtn, ccui_win, tab("消费排行", 379).tag(21));
  UI_WIDGET(ccui_titleLabel, ccui_win, label("精彩活动", 28, colour::headingCream).at(480, 608).tag(6));

  // Single top-up
  UI_WIDGET(ccui_oneLayer, ccui_win, infoLayer().tag(33));
  UI_WIDGET(ccui_content1, ccui_oneLayer, label("单笔充值达到", 20, colour::eventText).at(13, 95, anchor::left).tag(37));
  UI_WIDGET(ccui_Label_12_1, ccui_oneLayer, caption("活动剩余时间：", 83, 52).tag(83));
  UI_WIDGET(ccui_timeLabel1, ccui_oneLayer, timeLeft(154, 52).tag(84));

  // Top-up ranking
  UI_WIDGET(ccui_chargeRankLayer, ccui_win, infoLayer().tag(35));
  UI_WIDGET(ccui_content2, ccui_chargeRankLayer, rankingRule(9).tag(53));
  // The spending layer below uses the same three caption names again, and a class cannot declare
  // one member name twice. UI_SHADOWED is for the earlier bearer of such a name; UI_WIDGET stays
  // with the later one.
  UI_SHADOWED(ccui_Label_12, ccui_chargeRankLayer, caption("活动剩余时间：", 79, 60).tag(54));
  UI_WIDGET(ccui_timeLabel2, ccui_chargeRankLayer, timeLeft(150, 60).tag(56));
  UI_SHADOWED(ccui_Label_12_0, ccui_chargeRankLayer, caption("我的排行：", 59, 23).tag(58));
  UI_WIDGET(ccui_rankLabel1, ccui_chargeRankLayer, standing("未上榜", 111).tag(60));
  UI_SHADOWED(ccui_Label_12_0_1, ccui_chargeRankLayer, caption("累计充值：", 298, 23).tag(63));
  // The unit is part of this value, whereas the spending amount is a bare number whose caption
  // names the currency. A text set here has to bring its unit along.
  UI_WIDGET(ccui_chargeLabel, ccui_chargeRankLayer, standing("18000元", 350).tag(64));

  // Spending ranking
  UI_WIDGET(ccui_payRankLayer, ccui_win, infoLayer().tag(73));
  UI_WIDGET(ccui_content3, ccui_payRankLayer, rankingRule(10).tag(74));
  UI_WIDGET(ccui_Label_12, ccui_payRankLayer, caption("活动剩余时间：", 79, 60).tag(75));
  UI_WIDGET(ccui_timeLabel3, ccui_payRankLayer, timeLeft(150, 60).tag(76));
  UI_WIDGET(ccui_Label_12_0, ccui_payRankLayer, caption("我的排行：", 59, 23).tag(77));
  UI_WIDGET(ccui_rankLabel2, ccui_payRankLayer, standing("未上榜", 111).tag(78));
  UI_WIDGET(ccui_Label_12_0_1, ccui_payRankLayer, caption("累计消费元宝：", 320, 23).tag(79));
  UI_WIDGET(ccui_payLabel, ccui_payRankLayer, standing("18000", 392).tag(80));

  // Covers exactly the inner panel behind it: that one is centred on (598, 231), so its lower left
  // corner is 598 - 330 = 268 and 231 - 190 = 41.
  UI_WIDGET(ccui_itemLayer, ccui_win, panel(660, 380).at(268, 41).tag(112));
};

}  // namespace ccs_ui
