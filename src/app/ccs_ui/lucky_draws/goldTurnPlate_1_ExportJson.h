#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// An empty holder for the gold turn plate. It draws nothing, but loads two of the plate's sheets and reports when they are there.
class goldTurnPlate_1_ExportJson final : public ReportingLayout {
 public:
  UI_REPORTING(goldTurnPlate_1_ExportJson, "commonUI0", "goldTurnPlate0");

  UI_TOP(ccui_root, panel(710, 510).tag(3));
  UI_WIDGET(ccui_win, ccui_root, panel(710, 510).tag(4));
};

}  // namespace ccs_ui
