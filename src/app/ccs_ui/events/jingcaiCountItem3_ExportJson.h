#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// One reward to choose at a top-up threshold: a check box to the right of where the owner puts the item. Three fit side by side
/// in the threshold row's choice area.
class jingcaiCountItem3_ExportJson final : public ReportingLayout {
 public:
  UI_REPORTING(jingcaiCountItem3_ExportJson, "commonUI0", "jingcaihuodongWin0");

  UI_TOP(ccui_root, panel(140, 70).tag(1062));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(140, 70).at(1, 0).tag(1063));
  UI_WIDGET(ccui_checkBox, ccui_win, checkBox({"check_ box.png", "com_check1.png"}).at(108, 36).tag(18861));
};

}  // namespace ccs_ui
