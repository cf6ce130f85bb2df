#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The recycling settings. The owner puts option rows into `ccui_set_Layer`, and closes the pop-up by its own means.
class bagWin_recycle_set_ExportJson final : public ReportingLayout {
 public:
  UI_REPORTING(bagWin_recycle_set_ExportJson, "commonUI0", "bagWin0");

  UI_TOP(ccui_root, panel(300, 278).tag(1601));
  UI_WIDGET(ccui_win, ccui_root, panel(300, 278).tag(1602));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(frame::tip, 300, 278).at(150, 139).tag(1603));
  UI_WIDGET(ccui_title, ccui_win, image("com_title1.png").lateSize(306, 30).at(150, 255).tag(1604));
  UI_WIDGET(ccui_Label_1, ccui_win, label("回收设置", 20, colour::tipTitle).at(150, 255).tag(1605));
  UI_WIDGET(ccui_set_Layer, ccui_win, panel(300, 240).tag(1939));
};

}  // namespace ccs_ui
