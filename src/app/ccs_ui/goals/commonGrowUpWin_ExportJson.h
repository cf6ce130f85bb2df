#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The frame of the growth window: a first-level window with its title and close button round an empty page area, where the
/// owner puts the growth page.
class commonGrowUpWin_ExportJson final : public ReportingLayout {
 public:
  UI_REPORTING(commonGrowUpWin_ExportJson, "commonUI0");

  UI_TOP(ccui_root, panel(920, 565).tag(1));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(920, 565).tag(2));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(frame::window, 916, 560).at(469, 279).tag(3));
  UI_WIDGET(ccui_titleBg, ccui_win, nineSlice(frame::wideTitlePlate, 480, 58).at(469, 566).tag(4));
  UI_WIDGET(ccui_mainLayer, ccui_win, panel(900, 530).at(19, 8).tag(13));
  UI_WIDGET(ccui_closeBtn, ccui_win, pushButton(look::close).sized(45, 45).at(905, 553).tag(14));
  UI_WIDGET(ccui_Label_4, ccui_win, label("成长", 24, colour::windowTitle).at(469, 556).tag(5));
};

}  // namespace ccs_ui
