#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// A small empty panel of the bag, for the owner to fill and place.
class bagWin_extraLayer_ExportJson final : public ReportingLayout {
 public:
  UI_REPORTING(bagWin_extraLayer_ExportJson, "commonUI0", "bagWin0");

  UI_TOP(ccui_root, panel(114, 168).tag(1598));
  UI_WIDGET(ccui_win, ccui_root, panel(114, 168).tag(1599));
  UI_WIDGET(ccui_Image_2, ccui_win, nineSlice(frame::valueField, 114, 168).at(57, 84).tag(1600));
};

}  // namespace ccs_ui
