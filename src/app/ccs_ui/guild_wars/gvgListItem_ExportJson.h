/*
 * Lays out a compact row as three text labels at one height, filled with sample values.
 */
#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// One player in the list of the melee's points panel.
class gvgListItem_ExportJson final : public StreamedLayout {
 public:
  UI_STREAMED(gvgListItem_ExportJson, "commonUI0", "gvgWin0");

  UI_TOP(ccui_root, panel(210, 30).tag(451));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(210, 30).tag(452));

  UI_WIDGET(ccui_rank, ccui_win, label("1.", 20, colour::headingCream).at(16, 14).tag(453));
  UI_WIDGET(ccui_name, ccui_win, label("名字名字名字", 20, colour::headingCream).at(92, 14).tag(455));
  // Anchored at its left end, so extra digits grow rightwards from 158, with 52 left before the
  // row's edge.
  UI_WIDGET(ccui_point, ccui_win, label("9999", 20, colour::alarmRed).at(158, 14, anchor::left).tag(457));
};

}  // namespace ccs_ui
