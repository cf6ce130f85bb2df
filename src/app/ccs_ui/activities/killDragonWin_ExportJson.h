/*
 * Builds the dragon-slaying contest's entry window on the same `event_entry` parts, and with the
 * same two streaming names, as the dark palace window. The window panel holds the frame, texts,
 * drop slots and button directly. The rules are four separate one-line labels, so their heights,
 * not their order here, decide how they read.
 */
#pragma once

#include "ccs_ui/designs/activity_parts.h"

namespace ccs_ui {

/// The entry window of the dragon-slaying contest: its rules, its two daily opening times, six drop slots and the enter button.
class killDragonWin_ExportJson final : public StreamedLayout {
  // Puts both opening times on height 271 in the time colour; the caption before them is made
  // separately, at 272 and in the rule colour.
  static constexpr LabelDesign time(Literal text, float x) { return event_entry::timeText(text, x, 271, event_entry::timeColour); }

 public:
  UI_STREAMED(killDragonWin_ExportJson, "commonUI0", "darkPalaceWin0");

  UI_TOP(ccui_root, panel(960, 640).tag(3));
  UI_WIDGET(ccui_win, ccui_root, panel(960, 640).tag(4));
  UI_WIDGET(ccui_Bg, ccui_win, nineSlice(event_entry::window, 680, 480).at(480, 332).tag(6));
  UI_WIDGET(ccui_layerBg, ccui_win, nineSlice(event_entry::innerPanel, 650, 396).at(481, 309).tag(7));
  UI_WIDGET(ccui_titleLabel, ccui_win, event_entry::title("屠龙大会").tag(8));
  UI_WIDGET(ccui_closeBtn, ccui_win, pushButton(look::close).at(790, 541).tag(9));
  UI_WIDGET(ccui_titleImg, ccui_win, stretched("mainFrameBg20.png", 640, 96).at(481, 456).tag(10));
  UI_WIDGET(ccui_titleLabel2, ccui_win, event_entry::heading("物品掉落", 219, 216).tag(11));

  // The rules; the last two lines are one sentence
  UI_WIDGET(ccui_desLabel, ccui_win, event_entry::rule("每天将定时开启屠龙大会，活动里面刷新超级BOSS【至尊魔龙】", 175, 373, 42).tag(14));
  // This sentence breaks off at the line's end and goes on in `ccui_desLabel_0_0`, 25 points lower
  // at 298, so edit the two together.
  UI_WIDGET(ccui_desLabel_0, ccui_win,
            event_entry::rule("攻击超级BOSS后，所有玩家都可获得伤害参与奖；伤害排名前10和最后一击的玩家可以", 175, 323, 45).tag(59));

  UI_WIDGET(ccui_label1, ccui_win, event_entry::timeText("活动时间：", 174, 272, colour::ruleText).tag(20));
  UI_WIDGET(ccui_openTime1, ccui_win, time("14:00-14:30", 281).tag(22));
  // Both openings are daily, so the times follow each other at 281 and 431 with no caption between
  // them.
  UI_WIDGET(ccui_openTime2, ccui_win, time("19:30-20:00", 431).tag(126));

  UI_WIDGET(ccui_rewardLabel, ccui_win, event_entry::heading("活动内容", 221, 389).tag(26));
  UI_WIDGET(ccui_Item1, ccui_win, event_entry::dropSlot(1).tag(27));
  UI_WIDGET(ccui_Item2, ccui_win, event_entry::dropSlot(2).tag(29));
  UI_WIDGET(ccui_Item3, ccui_win, event_entry::dropSlot(3).tag(30));
  UI_WIDGET(ccui_Item4, ccui_win, event_entry::dropSlot(4).tag(31));
  UI_WIDGET(ccui_Item5, ccui_win, event_entry::dropSlot(5).tag(32));
  UI_WIDGET(ccui_Item6, ccui_win, event_entry::dropSlot(6).tag(33));
  UI_WIDGET(ccui_enterBtn, ccui_win, pushButton(event_entry::enter, "进入活动").at(724, 159).tag(34));

  // Declared late but read second: its height of 348 lies between the first rule at 373 and the
  // third at 323.
  UI_WIDGET(ccui_desLabel_0_1, ccui_win, event_entry::rule("怪物掉落无归属，所有人都可以拾取!", 175, 348, 26).tag(61));
  UI_WIDGET(ccui_desLabel_0_0, ccui_win, event_entry::rule("获得额外奖励。", 176, 298, 45).tag(100));
};

}  // namespace ccs_ui
