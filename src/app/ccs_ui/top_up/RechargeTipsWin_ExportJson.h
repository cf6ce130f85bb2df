#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The reminder to go on topping up: a picture with two buttons, in the middle of a wide screen.
class RechargeTipsWin_ExportJson final : public StreamedLayout {
  static constexpr ButtonLook red{"com_redBtn45.png", "com_redBtn45.png", "com_redBtn46.png", 20, {255, 211, 173}};

 public:
  UI_STREAMED(RechargeTipsWin_ExportJson, "commonUI0", "RechargeTipsWin0");

  UI_TOP(ccui_root, panel(1136, 640).tag(3));
  UI_WIDGET(ccui_win, ccui_root, panel(960, 640).at(88, 0).tag(4));
  UI_WIDGET(ccui_bg, ccui_win, image("RechargeTips_bg.png").lateSize(702, 439).at(474, 324).tag(5));
  UI_WIDGET(ccui_closeBtn, ccui_win, pushButton(look::close).at(797, 514).tag(7));
  UI_WIDGET(ccui_confirmBtn, ccui_win, pushButton(red, "继续充值").at(632, 181).tag(9));
};

}  // namespace ccs_ui
