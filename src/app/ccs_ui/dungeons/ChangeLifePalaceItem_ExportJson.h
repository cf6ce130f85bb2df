#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// One floor of the rebirth temple in the floor list of its entry dialog: the box that picks it, its name and the level it asks.
class ChangeLifePalaceItem_ExportJson final : public ReportingLayout {
 public:
  UI_REPORTING(ChangeLifePalaceItem_ExportJson, "commonUI0", "ChangeLifePalaceWin0");

  UI_TOP(ccui_root, panel(405, 25).tag(155));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(405, 25).tag(156));
  UI_WIDGET(ccui_CheckBox, ccui_win, checkBox(look::tick).at(49, 11).tag(201));
  UI_WIDGET(ccui_name, ccui_win, label("转生神殿一层", 18, colour::body).at(107, 11, anchor::left).tag(202));
  UI_WIDGET(ccui_lv, ccui_win, label("(80级以上）", 18, colour::body).at(256, 11, anchor::left).tag(203));
};

}  // namespace ccs_ui
