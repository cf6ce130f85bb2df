#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The buff status window: a tip frame titled "buff状态" with a close button and an empty holder for the owner's buff rows.
class buffWin_ExportJson final : public ReportingLayout {
 public:
  UI_REPORTING(buffWin_ExportJson, "commonUI0", "sceneUI0");

  UI_TOP(ccui_root, panel(500, 400).tag(3));
  UI_WIDGET(ccui_win, ccui_root, panel(500, 400).tag(4));
  UI_WIDGET(ccui_Image_2, ccui_win, nineSlice(frame::tip, 500, 400).at(0, 0, anchor::bottomLeft).tag(5));
  UI_WIDGET(ccui_Image_2_0, ccui_win, nineSlice(frame::slicedTipTitleBar, 490, 32).at(6, 360, anchor::bottomLeft).tag(31));
  UI_WIDGET(ccui_Label_14, ccui_win, label("buff状态", 20, colour::tipTitle).at(251, 378).tag(32));
  UI_WIDGET(ccui_closeBtn, ccui_win, pushButton(look::close).at(483, 381).tag(33));
  UI_WIDGET(ccui_Layer, ccui_win, panel(480, 340).at(10, 16).tag(34));
};

}  // namespace ccs_ui
