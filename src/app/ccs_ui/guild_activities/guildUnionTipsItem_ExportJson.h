/*
 * Lays out one tagged row, 570 by 76, whose five text columns share one height, with a button at
 * the right end and a thin line along the foot.
 */
#pragma once

#include "ccs_ui/designs/guild_parts.h"

namespace ccs_ui {

/// One allied guild, with its rank at the left end, in a list of the owner's.
class guildUnionTipsItem_ExportJson final : public ReportingLayout {
  static constexpr LabelDesign column(Literal sample, float x) { return guild::tanText(sample).at(x, 39); }

 public:
  UI_REPORTING(guildUnionTipsItem_ExportJson, "commonUI0", "guildWin0");

  // Tags single out a widget only within its own layout: guildWarItem_ExportJson uses 1703, 1704,
  // 1718 and others again.
  UI_TOP(ccui_root, panel(570, 76).tag(1703));
  UI_WIDGET(ccui_win, ccui_root, panel(570, 76).tag(1704));

  UI_WIDGET(ccui_unionName, ccui_win, column("行会名字名字", 113).tag(1718));
  UI_WIDGET(ccui_ownerName, ccui_win, column("会长名字名字", 246).tag(1720));
  UI_WIDGET(ccui_unionLevel, ccui_win, column("5", 345).tag(1722));
  UI_WIDGET(ccui_peopleNum, ccui_win, column("32", 430).tag(1728));
  UI_WIDGET(ccui_Number, ccui_win, column("1", 31).tag(2347));

  UI_WIDGET(ccui_cancelBtn, ccui_win, pushButton(guild::lightButton, "取消结盟").at(505, 38).tag(1729));
  // Spans the full 570 points at the row's lower edge, so rows stacked without a gap are divided
  // by it.
  UI_WIDGET(ccui_line, ccui_win, stretched("guild_line.png", 570, 3).at(285, 1).tag(1790));
};

}  // namespace ccs_ui
