#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// One option of the recycling window: a level range with its count of pieces. It holds no button; the owner handles touches.
class bagWin_recycleBtn_ExportJson final : public ReportingLayout {
 public:
  UI_REPORTING(bagWin_recycleBtn_ExportJson, "commonUI0", "bagWin0");

  UI_TOP(ccui_root, panel(156, 46).tag(1926));
  UI_WIDGET(ccui_win, ccui_root, panel(156, 46).tag(1927));
  UI_WIDGET(ccui_Image_1, ccui_win, nineSlice("com_tips_frame4.png", {32, 32, 1, 1}, 156, 46).at(78, 23).tag(1928));
  UI_WIDGET(ccui_Label_1, ccui_win, label("60级以下（999）", 16, colour::greenValue).at(78, 23).tag(1931));
};

}  // namespace ccs_ui
