#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The pop-up that the dungeon is left in ten seconds, with a button to stay and one to leave at once. The owner counts down.
class countDownWin_ExportJson final : public ReportingLayout {
  static constexpr ButtonLook red{"com_redBtn44.png", "com_redBtn44.png", {}, 20, colour::captionLight};

 public:
  UI_REPORTING(countDownWin_ExportJson, "commonUI0");

  UI_TOP(ccui_root, panel(364, 232).tag(3));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(364, 232).tag(4));
  UI_WIDGET(ccui_Image_2, ccui_win, nineSlice("com_bgFrame2.png", {58, 55, 1, 1}, 364, 232).at(182, 116).tag(5));
  UI_WIDGET(ccui_Image_3, ccui_win, nineSlice(frame::propertyPanel, 322, 124).at(182, 138).tag(6));
  UI_WIDGET(ccui_continueBtn, ccui_win, pushButton(red, "留在副本").at(93, 43).tag(7));
  UI_WIDGET(ccui_leaveBtn, ccui_win, pushButton(red, "立刻离开").at(271, 43).tag(9));
  UI_WIDGET(ccui_text, ccui_win, label("10秒后自动离开副本", 20, colour::headingCream).at(182, 148).tag(12));
};

}  // namespace ccs_ui
