/*
 * Builds the dark palace's entry window on the `event_entry` parts, the same ones the
 * dragon-slaying window uses, so a change to those parts shows in both. The window holds every
 * visible part directly and at fixed positions. Sentences are split over several labels, and
 * declaration order differs from reading order in both the time line and the rules.
 */
#pragma once

#include "ccs_ui/designs/activity_parts.h"

namespace ccs_ui {

/// The entry window of the mysterious dark palace: its three rules, its daily and weekend opening times, six drop slots and the
/// enter button.
class darkPalaceWin_ExportJson final : public StreamedLayout {
  // Keeps the coloured pieces of the time line on one height, 264. The caption `ccui_label1` calls
  // `timeText` itself because it needs the rule colour.
  static constexpr LabelDesign time(Literal text, float x) { return event_entry::timeText(text, x, 264, event_entry::timeColour); }

 public:
  UI_STREAMED(darkPalaceWin_ExportJson, "commonUI0", "darkPalaceWin0");

  UI_TOP(ccui_root, panel(960, 640).tag(3));
  UI_WIDGET(ccui_win, ccui_root, panel(960, 640).tag(4));
  UI_WIDGET(ccui_Bg, ccui_win, nineSlice(event_entry::window, 680, 480).at(480, 332).tag(6));
  UI_WIDGET(ccui_layerBg, ccui_win, nineSlice(event_entry::innerPanel, 650, 396).at(481, 309).tag(7));
  UI_WIDGET(ccui_titleLabel, ccui_win, event_entry::title("神秘暗殿").tag(8));
  UI_WIDGET(ccui_closeBtn, ccui_win, pushButton(look::close).at(790, 541).tag(9));
  UI_WIDGET(ccui_titleImg, ccui_win, stretched("mainFrameBg20.png", 640, 96).at(481, 456).tag(10));
  UI_WIDGET(ccui_titleLabel2, ccui_win, event_entry::heading("物品掉落", 219, 216).tag(11));

  // The time line: "活动时间：每天 20：00-20：30 周末额外开启 11：00-11：30"
  UI_WIDGET(ccui_label1, ccui_win, event_entry::timeText("活动时间：", 170, 264, colour::ruleText).tag(20));
  UI_WIDGET(ccui_openTime1, ccui_win, time("20：00-20：30", 311).tag(22));
  UI_WIDGET(ccui_openTime2, ccui_win, time("11：00-11：30", 609).tag(24));

  // Despite its name this heads the rules, with the text for the event's content; the drops are
  // headed by `ccui_titleLabel2`.
  UI_WIDGET(ccui_rewardLabel, ccui_win, event_entry::heading("活动内容", 221, 389).tag(26));
  UI_WIDGET(ccui_Item1, ccui_win, event_entry::dropSlot(1).tag(27));
  UI_WIDGET(ccui_Item2, ccui_win, event_entry::dropSlot(2).tag(29));
  UI_WIDGET(ccui_Item3, ccui_win, event_entry::dropSlot(3).tag(30));
  UI_WIDGET(ccui_Item4, ccui_win, event_entry::dropSlot(4).tag(31));
  UI_WIDGET(ccui_Item5, ccui_win, event_entry::dropSlot(5).tag(32));
  UI_WIDGET(ccui_Item6, ccui_win, event_entry::dropSlot(6).tag(33));
  UI_WIDGET(ccui_enterBtn, ccui_win, pushButton(event_entry::enter, "进入活动").at(724, 159).tag(34));

  // Stands at x 269, before the daily time at 311, as the next label at 487 stands before the
  // weekend time at 609. A longer text in one piece can run into the next.
  UI_WIDGET(ccui_tipsLabel, ccui_win, time("每天", 269).tag(190));
  UI_WIDGET(ccui_tipsLabel2, ccui_win, time("周末额外开启", 487).tag(192));

  // The rules, in the order 1, 3, 2
  UI_WIDGET(ccui_desLabel_0, ccui_win, event_entry::rule("1.神秘暗殿有两层，进入一层需要50级，二层60级。", 170, 373, 25).tag(194));
  UI_WIDGET(ccui_desLabel_0_1, ccui_win,
            event_entry::rule("3.开服七天后，本服暗殿将关闭，同时开启跨服暗殿，开启时间相同，不要错过哦！", 170, 296, 25).tag(196));
  // The longest rule, placed at 343 between rule 1 at 373 and rule 3 at 296, and given 50 as its
  // last argument where the others take 25.
  UI_WIDGET(
      ccui_desLabel_0_1_2, ccui_win,
      event_entry::rule(
          "2.神秘暗殿是个颠倒的极端世界，受神秘磁场的影响，里面的高级怪物会变得不堪一击,不时会出现异常强大的低级怪物，据说那是极品装备的来源哦!",
          170, 343, 50)
          .tag(198));
};

}  // namespace ccs_ui
