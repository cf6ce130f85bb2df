/*
 * Lays out one row, 800 by 66, with its texts centred on the row's middle height of 33; the
 * columns are not declared in their order from left to right.
 */
#pragma once

#include "ccs_ui/designs/guild_parts.h"

namespace ccs_ui {

/// One guild in the list of the alliance invitation pop-up.
class guildUnionRightItem2_ExportJson final : public EagerLayout {
  static constexpr LabelDesign column(Literal sample, float x) { return guild::tanText(sample).at(x, 33); }

 public:
  UI_TOP(ccui_root, panel(800, 66));
  UI_WIDGET(ccui_win, ccui_root, panel(800, 66));
  UI_WIDGET(ccui_line, ccui_win, nineSlice(frame::rankRow, 800, 66).at(401, 33).hidden());

  UI_WIDGET(ccui_number, ccui_win, column("1", 48));
  UI_WIDGET(ccui_guildName, ccui_win, column("行会名字", 173));
  UI_WIDGET(ccui_unionLevel, ccui_win, column("5", 582));
  // Holds the leader's name, as its sample text shows, and stands left of the level at 582
  // although it is declared after it.
  UI_WIDGET(ccui_peopleName, ccui_win, column("会长名字", 438));
  UI_WIDGET(ccui_cancelBtn, ccui_win, pushButton(look::standard, "邀请结盟").at(724, 33));
  UI_WIDGET(ccui_connectName, ccui_win, column("本", 306));  // this server or another
};

}  // namespace ccs_ui
