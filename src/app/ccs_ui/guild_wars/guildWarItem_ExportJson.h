/*
 * Lays out one row, 886 points wide, with six text columns, a button at the right end and a
 * dividing line at the foot.
 */
#pragma once

#include "ccs_ui/designs/guild_parts.h"

namespace ccs_ui {

/// One guild in the older list of war targets. Its six values start empty.
class guildWarItem_ExportJson final : public ReportingLayout {
  // Takes y as well as x because the level column sits one point lower than the others.
  static constexpr LabelDesign column(float x, float y) { return guild::tanText("").at(x, y); }

 public:
  UI_REPORTING(guildWarItem_ExportJson, "commonUI0", "guildWin0");

  UI_TOP(ccui_root, panel(886, 75).tag(1703));
  // Five points taller than the row and set 2 points down, so everything in it appears 2 lower: a
  // text at 39 lands at 37, about the middle of the 75-point row.
  UI_WIDGET(ccui_win, ccui_root, panel(886, 80).at(0, -2).tag(1704));

  UI_WIDGET(ccui_rankLabel, ccui_win, column(35, 39).tag(1716));
  UI_WIDGET(ccui_unionName, ccui_win, column(159, 39).tag(1718));
  UI_WIDGET(ccui_ownerName, ccui_win, column(306, 39).tag(1720));
  UI_WIDGET(ccui_unionLevel, ccui_win, column(452, 38).tag(1722));
  UI_WIDGET(ccui_powerLabel, ccui_win, column(575, 39).tag(1724));
  UI_WIDGET(ccui_peopleNum, ccui_win, column(698, 39).tag(1728));

  UI_WIDGET(ccui_operateBtn, ccui_win, pushButton(guild::lightButton, "宣 战").at(818, 40).tag(1729));
  UI_WIDGET(ccui_line, ccui_win, stretched("guild_line.png", 886, 3).at(443, 4).tag(1790));
};

}  // namespace ccs_ui
