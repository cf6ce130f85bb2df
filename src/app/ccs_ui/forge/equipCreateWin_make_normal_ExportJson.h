#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The make page, for the synthesis window's page area: only its frame. The owner lays the recipe cards on it, three across and
/// two down.
class equipCreateWin_make_normal_ExportJson final : public ReportingLayout {
 public:
  UI_REPORTING(equipCreateWin_make_normal_ExportJson, "commonUI0", "equipsCommon0");

  UI_TOP(ccui_root, panel(648, 510).tag(1));
  UI_WIDGET(ccui_win, ccui_root, panel(648, 510).tag(2));
  UI_WIDGET(ccui_Bg, ccui_win, nineSlice(frame::bagPanel, 648, 510).at(326, 255).tag(3));
};

}  // namespace ccs_ui
