#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The wings window: a first-level frame titled "翅 膀" with the tabs "翅膀" and "幻化" standing out of its left side, and an empty
/// 890 by 520 page layer for the wing star-up page or the transform page.
class WingWin_main_ExportJson final : public ReportingLayout {
 public:
  UI_REPORTING(WingWin_main_ExportJson, "commonUI0", "WingWin0");

  UI_TOP(ccui_root, panel(916, 580).tag(1078));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(916, 580).tag(1079));
  UI_WIDGET(ccui_bg1, ccui_win, nineSlice(frame::window, 916, 560).at(457, 290).tag(1080));
  UI_WIDGET(ccui_titleBg, ccui_win, image(frame::titlePlate).lateSize(360, 58).at(464, 580).tag(1081));
  UI_WIDGET(ccui_title, ccui_win, label("翅 膀", 22, colour::windowTitle).at(470, 570).tag(1082));
  UI_WIDGET(ccui_Btn1, ccui_win, pushButton(look::tab, "翅膀").at(-34, 460).tag(1374));
  UI_WIDGET(ccui_Btn2, ccui_win, pushButton(look::tab, "幻化").at(-34, 390).tag(1376));
  UI_WIDGET(ccui_Layer, ccui_win, panel(890, 520).at(12, 23).tag(1377));
  UI_WIDGET(ccui_closeBtn, ccui_win, pushButton(look::closeInAllStates).at(900, 553).tag(1191));
};

}  // namespace ccs_ui
