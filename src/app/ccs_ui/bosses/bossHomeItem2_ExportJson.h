#pragma once

#include "ccs_ui/designs/boss_parts.h"

namespace ccs_ui {

/// A small card of one boss of the boss home, in a list of the owner's: its head area under a head frame with its level, its
/// name and the refreshed state; the killed state lies hidden in the same place.
class bossHomeItem2_ExportJson final : public ReportingLayout {
 public:
  UI_REPORTING(bossHomeItem2_ExportJson, "commonUI0", "bossWin0");

  UI_TOP(ccui_root, panel(234, 112).tag(54));
  UI_WIDGET(ccui_win, ccui_root, panel(234, 112).tag(55));
  UI_WIDGET(ccui_bg, ccui_win, image("boss_homeFrame1.png").lateSize(234, 111).at(117, 55).tag(56));
  UI_WIDGET(ccui_headIcon, ccui_win, panel(104, 86).at(-2, 13).tag(138));  // the owner's head picture
  UI_WIDGET(ccui_headFrame, ccui_win, image("boss_headframe.png").lateSize(94, 91).at(54, 56).tag(57));

  UI_WIDGET(ccui_nameLabel, ccui_win, label("暗夜魔蛛之王", 20, colour::listHeading).at(101, 89, anchor::left).tag(59));
  UI_WIDGET(ccui_existLabel, ccui_win, label("已刷新", 20, boss::rowGreen).at(115, 35, anchor::left).tag(61));
  UI_WIDGET(ccui_killLabel, ccui_win, label("已击杀", 20, colour::alarmRed).at(115, 35, anchor::left).hidden().tag(63));
  UI_WIDGET(ccui_lvLabel, ccui_win, label("99", 16, colour::white).at(82, 28).tag(64));
};

}  // namespace ccs_ui
