#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// One option of the recycling settings: a check box, beside which the owner says what it means.
class bagWin_recycle_set_tip_ExportJson final : public ReportingLayout {
 public:
  UI_REPORTING(bagWin_recycle_set_tip_ExportJson, "commonUI0", "bagWin0");

  UI_TOP(ccui_root, panel(200, 24).tag(1934));
  UI_WIDGET(ccui_win, ccui_root, panel(200, 24).tag(1935));
  UI_WIDGET(ccui_CheckBox_1, ccui_win, checkBox(look::tick).at(0, 0, anchor::bottomLeft).tag(1937));
};

}  // namespace ccs_ui
