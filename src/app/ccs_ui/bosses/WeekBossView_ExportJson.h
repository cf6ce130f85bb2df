#pragma once

#include "ccs_ui/designs/boss_parts.h"

namespace ccs_ui {

/// The weekly boss page beside the boss list of the boss window; it fills the window's page area. The dungeon's rules under the
/// title "副本规则", the time left and the resets of the week, the drops, and the reset and enter buttons.
class WeekBossView_ExportJson final : public EagerLayout {
  static constexpr LabelDesign caption(Literal text, float y) { return label(text, 16, colour::body).at(103, y); }
  static constexpr LabelDesign value(Literal sample, Colour colour, float y) { return label(sample, 16, colour).at(160, y, anchor::left); }

 public:
  UI_TOP(ccui_root, panel(280, 515));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(280, 515));
  UI_WIDGET(ccui_titleBg2, ccui_win, boss::infoBar());
  UI_WIDGET(ccui_title2, ccui_win, boss::infoTitle().hidden());
  UI_WIDGET(ccui_titleLabel, ccui_win, label("副本规则", 20, colour::lightGold).at(133, 493));

  UI_WIDGET(ccui_titleBg3, ccui_win, boss::dropsBar());
  UI_WIDGET(ccui_title3, ccui_win, boss::dropsTitle());
  UI_WIDGET(ccui_enterBtn, ccui_win, appButton(boss::enterPressedAsDisabled, "进入副本").at(205, 43));
  UI_WIDGET(ccui_item1, ccui_win, boss::dropSlot(52, 219));
  UI_WIDGET(ccui_item2, ccui_win, boss::dropSlot(137, 219));
  UI_WIDGET(ccui_item3, ccui_win, boss::dropSlot(219, 219));
  UI_WIDGET(ccui_item4, ccui_win, boss::dropSlot(52, 126));
  UI_WIDGET(ccui_item5, ccui_win, boss::dropSlot(137, 126));
  UI_WIDGET(ccui_item6, ccui_win, boss::dropSlot(219, 126));

  UI_WIDGET(ccui_time, ccui_win, value("99:99:99:99", colour::ruleHeading, 341));
  UI_WIDGET(ccui_Label2, ccui_win, caption("副本剩余时间：", 341));
  UI_WIDGET(ccui_rule, ccui_win, label("", 16, colour::white).wrapped(266, 120).at(142, 417));  // the owner writes the rules
  UI_WIDGET(ccui_time_0, ccui_win, value("0/3", colour::brightGreen, 318));
  UI_WIDGET(ccui_Label2_0, ccui_win, caption("每周重置次数：", 318));
  UI_WIDGET(ccui_refreshBtn, ccui_win, appButton(look::second, "重置副本").at(73, 43));
};

}  // namespace ccs_ui
