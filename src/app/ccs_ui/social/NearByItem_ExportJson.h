#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// One player or elite monster of the nearby window: name, level and career icon, or for a monster its type. The selection
/// highlight is hidden.
class NearByItem_ExportJson final : public ReportingLayout {
 public:
  UI_REPORTING(NearByItem_ExportJson, "commonUI0", "teamWin0");

  UI_TOP(ccui_root, panel(475, 65).tag(28));
  UI_WIDGET(ccui_win, ccui_root, panel(475, 65).at(1, 0).tag(29));
  UI_WIDGET(ccui_line, ccui_win, nineSlice("line.png", {8, 2, 1, 1}, 462, 3).at(236, 4).tag(30));
  UI_WIDGET(ccui_select, ccui_win, nineSlice("mainItemSel1.png", {40, 45, 1, 1}, 437, 60).at(236, 32).hidden().tag(33));
  UI_WIDGET(ccui_name, ccui_win, label("名字名字名字", 20, colour::white).at(96, 32).tag(34));
  UI_WIDGET(ccui_level, ccui_win, label("62", 20, colour::white).at(263, 32).tag(36));
  UI_WIDGET(ccui_occupation, ccui_win, image("mage.png").lateSize(32, 43).at(387, 32).tag(37));  // the career icon
  UI_WIDGET(ccui_monsterType, ccui_win, label("Boss", 20, colour::alarmRed).at(388, 32).hidden().tag(43));
};

}  // namespace ccs_ui
