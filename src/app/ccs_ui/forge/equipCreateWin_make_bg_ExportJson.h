#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// A framed column of the making pages for a right-hand layer, whose one empty layer takes the owner's content.
class equipCreateWin_make_bg_ExportJson final : public ReportingLayout {
 public:
  UI_REPORTING(equipCreateWin_make_bg_ExportJson, "commonUI0", "equipsCommon0", "equipCreateWin_make0");

  UI_TOP(ccui_root, panel(250, 494).tag(84));
  UI_WIDGET(ccui_win, ccui_root, panel(250, 494).tag(85));
  UI_WIDGET(ccui_Bg, ccui_win, nineSlice(frame::innerPanel, 250, 494).at(126, 246).tag(86));
  UI_WIDGET(ccui_layer, ccui_win, panel(250, 494).tag(111));
};

}  // namespace ccs_ui
