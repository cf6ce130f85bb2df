#pragma once

#include "ccs_ui/designs/boss_parts.h"

namespace ccs_ui {

/// One boss of the boss home in a list of the owner's: its head area under a head frame with its level, its name, the time in
/// red and the go-now button. The refreshed state under the time and the kill mark across the row are hidden.
class bossHomeItem_ExportJson final : public ReportingLayout {
 public:
  UI_REPORTING(bossHomeItem_ExportJson, "commonUI0", "bossWin0");

  UI_TOP(ccui_root, panel(347, 111).tag(54));
  UI_WIDGET(ccui_win, ccui_root, panel(347, 111).tag(55));
  UI_WIDGET(ccui_bg, ccui_win, image("boss_frame3.png").lateSize(347, 111).at(173, 55).tag(56));
  UI_WIDGET(ccui_headIcon, ccui_win, panel(94, 91).at(11, 10).tag(139));  // the owner's head picture
  UI_WIDGET(ccui_headFrame, ccui_win, image("boss_headframe.png").lateSize(94, 91).at(56, 54).tag(57));
  UI_WIDGET(ccui_goBtn, ccui_win, pushButton(boss::goNow, "立即前往").at(282, 55).tag(58));

  UI_WIDGET(ccui_nameLabel, ccui_win, label("居心居心居心", 20, colour::listHeading).at(114, 84, anchor::left).tag(59));
  UI_WIDGET(ccui_existLabel, ccui_win, label("已刷新", 20, boss::rowGreen).at(116, 39, anchor::left).hidden().tag(61));
  UI_WIDGET(ccui_timeLabel, ccui_win, label("00:00:00", 20, colour::alarmRed).at(117, 40, anchor::left).tag(63));
  UI_WIDGET(ccui_lvLabel, ccui_win, label("99", 16, colour::white).at(83, 25).tag(64));
  UI_WIDGET(ccui_finish, ccui_win, image("boss_kill.png").lateSize(87, 62).at(170, 55).hidden().tag(788));
};

}  // namespace ccs_ui
