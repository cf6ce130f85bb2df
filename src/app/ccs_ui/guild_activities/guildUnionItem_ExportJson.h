/*
 * Lays out one row, 700 by 66, whose text columns share a single height and differ only in sample
 * text and x.
 */
#pragma once

#include "ccs_ui/designs/guild_parts.h"

namespace ccs_ui {

/// One allied guild in the list of the alliance page.
class guildUnionItem_ExportJson final : public AnnotatedLayout {
  static constexpr LabelDesign column(Literal sample, float x) { return guild::tanText(sample).at(x, 31); }

 public:
  UI_TOP(ccui_root, panel(700, 66));
  UI_WIDGET(ccui_win, ccui_root, panel(700, 66));
  UI_WIDGET(ccui_line, ccui_win, nineSlice(frame::rankRow, 700, 66).at(359, 35));

  UI_WIDGET(ccui_unionName, ccui_win, column("行会名字名字", 74));
  UI_WIDGET(ccui_connectName, ccui_win, column("本", 206));  // this server or another
  UI_WIDGET(ccui_ownerName, ccui_win, column("会长名字名字", 339));
  UI_WIDGET(ccui_unionLevel, ccui_win, column("5", 482));
  // Starts hidden because it lies only 15 points left of the level at 482; showing both would make
  // their texts crowd each other.
  UI_WIDGET(ccui_peopleNum, ccui_win, column("32", 467).hidden());
  UI_WIDGET(ccui_cancelBtn, ccui_win, pushButton(look::standard, "取消结盟", 20, colour::captionLight).at(628, 31));
};

}  // namespace ccs_ui
