#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// An empty panel of the Dreamland as large as the screen, for what the owner puts on it. It reports once the Dreamland's sheets
/// are in, though it shows nothing of them itself.
class dreamlandWin_2_ExportJson final : public ReportingLayout {
 public:
  UI_REPORTING(dreamlandWin_2_ExportJson, "commonUI0", "dreamlandWin0");

  UI_TOP(ccui_Panel_118, panel(960, 640).tag(342));
  UI_COLOUR_LAYER(ccui_Panel_118);
};

}  // namespace ccs_ui
