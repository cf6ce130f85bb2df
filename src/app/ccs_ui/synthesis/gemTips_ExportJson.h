#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The small pop-up of a filled gem socket: replace the gem above, take it off below.
class gemTips_ExportJson final : public ReportingLayout {
  static constexpr ButtonLook red{"com_redBtn40.png", {}, {}, 20, colour::white};

 public:
  UI_REPORTING(gemTips_ExportJson, "commonUI0", "gemWin0");

  UI_TOP(ccui_root, panel(90, 90).tag(68));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(90, 90).tag(70));
  UI_WIDGET(ccui_Image_3, ccui_win, nineSlice("com_bgFram3.png", {27, 30, 1, 1}, 90, 90).at(45, 45).tag(71));
  UI_WIDGET(ccui_putBtn, ccui_win, pushButton(red, "更换").at(45, 64).tag(72));
  UI_WIDGET(ccui_getBtn, ccui_win, pushButton(red, "取下").at(45, 26).tag(74));
};

}  // namespace ccs_ui
