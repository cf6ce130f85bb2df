#pragma once

#include "ccs_ui/designs/boss_parts.h"

namespace ccs_ui {

/// One boss, or two side by side, in a boss list of the owner's: each with a head area under a head frame, its level, name and
/// time, and one go-now button for the row. The second boss and the lock over its head are hidden.
class bossItem_ExportJson final : public ReportingLayout {
  static constexpr Literal headFrame = "com_BOSSframe1.png";
  static constexpr LabelDesign name(float x) { return label("居心居心居心", 20, colour::listHeading).at(x, 79, anchor::left); }
  static constexpr LabelDesign time(float x) { return label("00:00:00", 20, colour::alarmRed).at(x, 35, anchor::left); }
  static constexpr LabelDesign level(float x) { return label("99级", 16, colour::white).at(x, 16); }

 public:
  UI_REPORTING(bossItem_ExportJson, "commonUI0", "bossWin0");

  UI_TOP(ccui_root, panel(684, 101).tag(54));
  UI_WIDGET(ccui_win, ccui_root, panel(684, 101).tag(55));
  UI_WIDGET(ccui_bg, ccui_win, image("boss_frame1.png").lateSize(684, 101).at(348, 50).tag(518));

  UI_WIDGET(ccui_headIcon, ccui_win, panel(104, 86).at(0, 7).tag(138));  // the owner's head picture
  UI_WIDGET(ccui_headFrame, ccui_win, image(headFrame).lateSize(104, 86).at(53, 51).tag(57));
  UI_WIDGET(ccui_goBtn, ccui_win, pushButton(boss::goNow, "立即前往").at(621, 50).tag(58));
  UI_WIDGET(ccui_nameLabel, ccui_win, name(107).tag(59));
  UI_WIDGET(ccui_timeLabel, ccui_win, time(110).tag(63));
  UI_WIDGET(ccui_lvLabel, ccui_win, level(53).tag(64));

  // The second boss
  UI_WIDGET(ccui_headIcon2, ccui_win, panel(104, 86).at(346, 7).hidden().tag(581));
  UI_WIDGET(ccui_headFrame2, ccui_win, image(headFrame).lateSize(104, 86).at(399, 51).hidden().tag(582));
  UI_WIDGET(ccui_nameLabel2, ccui_win, name(453).hidden().tag(583));
  UI_WIDGET(ccui_timeLabel2, ccui_win, time(456).hidden().tag(585));
  UI_WIDGET(ccui_lvLabel2, ccui_win, level(399).hidden().tag(586));
  UI_WIDGET(ccui_lock, ccui_win, image("boss_silenceBig.png").lateSize(104, 104).at(398, 53).hidden().tag(643));
};

}  // namespace ccs_ui
