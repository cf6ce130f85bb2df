/*
 * Lays out the quiz window in three bands on a 960 by 640 root: the title art with its help
 * button, the rule text, then the time, the reward slots and the join button. Widgets inside the
 * window are placed in the space of `ccui_win`, except `ccui_Image_17`, which hangs from the title
 * panel. The time is sample text and the slots are bare backgrounds, so the owner supplies both
 * contents.
 */
#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The window of the daily quiz: the rules and the time, the rewards in six slots and the join button, under the quiz's title
/// art with a help button for the rank rewards.
class examinationWin_ExportJson final : public StreamedLayout {
  // The first and last pictures are the same, so only the middle one makes a state look different.
  static constexpr ButtonLook join{"com_btnStyle1N.png", "com_redBtn40.png", "com_btnStyle1N.png", 20, colour::captionLight};
  static constexpr SlicedFrame panelFrame{"mainFrameBg6.png", {54, 45, 1, 1}};
  static constexpr LabelDesign heading(Literal text, float x, float y) { return label(text, 24, colour::headingAmber).at(x, y); }
  static constexpr LabelDesign rule(Literal text, float x, float y) { return label(text, 16, colour::ruleText).at(x, y, anchor::left); }
  static constexpr ImageDesign rewardSlot(float x) { return image("mainItemBg2.png").lateSize(72, 74).at(x, 157); }

 public:
  UI_STREAMED(examinationWin_ExportJson, "commonUI0", "examinationWin0");

  UI_TOP(ccui_root, panel(960, 640).tag(3));
  UI_WIDGET(ccui_win, ccui_root, panel(960, 640).tag(5));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice("mainViewBg1.png", {212, 155, 1, 1}, 680, 480).at(480, 332).tag(6));
  UI_WIDGET(ccui_Image_4, ccui_win, nineSlice(panelFrame, 650, 396).at(479, 308).tag(7));
  UI_WIDGET(ccui_closeBtn, ccui_win, image("mainCloseBtn.png").lateSize(48, 48).at(788, 538).tag(8));  // an image, not a button
  UI_WIDGET(ccui_titleLabel, ccui_win, label("智慧答题", 24, colour::headingCream).at(480, 534).tag(9));
  UI_WIDGET(ccui_Image_7, ccui_win, nineSlice(frame::propertyPanel, 640, 96).at(480, 453).tag(10));
  // Placed in its parent's own space: 320, 48 is the middle of the 640 by 96 panel, which is 480,
  // 453 in the window. The help button and its caption hang from the window, so they do not move
  // with this panel.
  UI_WIDGET(ccui_Image_17, ccui_Image_7, image("exam_title.png").lateSize(642, 99).at(320, 48).tag(190));
  UI_WIDGET(ccui_helpBtn, ccui_win, pushButton({"mainBtn1.png"}).at(184, 453).tag(12));
  UI_WIDGET(ccui_Label1, ccui_win, heading("活动内容", 219, 387).tag(13));
  UI_WIDGET(ccui_Label2, ccui_win, heading("活动奖励", 219, 216).tag(15));
  UI_WIDGET(ccui_confirmBtn, ccui_win, pushButton(join, "参加").at(724, 162).tag(16));
  UI_WIDGET(ccui_desLabel, ccui_win, rule("每天可参加一次答题活动，每答一题可获得经验和金币，回答正确可获得积分，参与", 191, 352).tag(17));
  UI_WIDGET(ccui_item1, ccui_win, rewardSlot(209).tag(18));
  UI_WIDGET(ccui_item2, ccui_win, rewardSlot(289).tag(22));
  UI_WIDGET(ccui_item3, ccui_win, rewardSlot(369).tag(23));
  UI_WIDGET(ccui_item4, ccui_win, rewardSlot(449).tag(24));
  UI_WIDGET(ccui_item5, ccui_win, rewardSlot(529).tag(25));
  UI_WIDGET(ccui_item6, ccui_win, rewardSlot(609).tag(26));
  UI_WIDGET(ccui_Label_24, ccui_win, label("活动时间：", 20, colour::ruleText).at(172, 255, anchor::left).tag(27));
  UI_WIDGET(ccui_openTime1, ccui_win, label("1", 20, {95, 249, 0}).at(280, 255, anchor::left).tag(28));
  UI_WIDGET(ccui_Label_19, ccui_win, label("排名奖励", 20, colour::headingAmber).at(245, 452).tag(192));
  // Starts empty, only 5 below the rule at y 306, so text of size 16 put here would run into that
  // line.
  UI_WIDGET(ccui_desLabel_0, ccui_win, rule("", 190, 301).tag(629));
  UI_WIDGET(ccui_desLabel_0_1, ccui_win, rule("高级VIP能拥有更多答题道具哦！", 191, 283).tag(631));
  // The rules read by y, not in the order declared: 352, 329, 306, 283. This line finishes the
  // sentence begun in `ccui_desLabel`, so the two texts have to change together.
  UI_WIDGET(ccui_desLabel_0_1_0, ccui_win, rule("积分排名，排名前八位可获得排名奖励！", 171, 329).tag(933));
  UI_WIDGET(ccui_desLabel_0_1_1, ccui_win, rule("每周都可以免费获得3个答题道具，道具数量每周一定时刷新；", 191, 306).tag(935));
};

}  // namespace ccs_ui
