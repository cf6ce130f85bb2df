#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The mount window "坐骑": a first-level frame with the tabs "坐骑" and "神化" hanging off its left edge, and an empty 890 by 520 page
/// layer for the mount star-up page or the deification page.
class horseWin_main_ExportJson final : public ReportingLayout {
 public:
  UI_REPORTING(horseWin_main_ExportJson, "commonUI0", "horseWin0");

  UI_TOP(ccui_root, panel(920, 565).tag(1));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(920, 565).tag(2));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(frame::window, 920, 565).at(456, 278).tag(3));
  UI_WIDGET(ccui_titleBg, ccui_win, image(frame::titlePlate).lateSize(360, 58).at(456, 571).tag(4));
  UI_WIDGET(ccui_Label_4, ccui_win, label("坐骑", 22, colour::windowTitle).at(455, 560).tag(5));
  UI_WIDGET(ccui_btn_1, ccui_win, pushButton(look::tab, "坐骑").at(-34, 460).tag(511));
  UI_WIDGET(ccui_btn_2, ccui_win, pushButton(look::tab, "神化").at(-34, 390).tag(516));
  UI_WIDGET(ccui_Layer, ccui_win, panel(890, 520).at(11, 12).tag(510));
  UI_WIDGET(ccui_closeBtn, ccui_win, pushButton(look::close).at(897, 552).tag(11));
};

}  // namespace ccs_ui
