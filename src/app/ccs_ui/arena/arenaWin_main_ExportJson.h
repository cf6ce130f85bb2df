#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The arena window: five tabs down the outside of its left edge, and a holder for the page of the chosen tab ("挑战", "总榜",
/// "膜拜", "战报", "奖励"), each page 900 by 530.
class arenaWin_main_ExportJson final : public ReportingLayout {
  static constexpr PushButtonDesign tab(Literal caption, float x, float y) { return pushButton(look::tab, caption).at(x, y); }

 public:
  UI_REPORTING(arenaWin_main_ExportJson, "commonUI0", "arenaWin0");

  UI_TOP(ccui_root, panel(920, 565).tag(1));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(920, 565).tag(2));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(frame::window, 916, 560).at(461, 285).tag(3));
  UI_WIDGET(ccui_titlebg, ccui_win, image(frame::titlePlate).lateSize(360, 58).at(461, 575).tag(4));
  UI_WIDGET(ccui_Label_4, ccui_win, label("竞技场", 22, colour::windowTitle).at(461, 565).tag(5));

  UI_WIDGET(ccui_btn1, ccui_win, tab("挑战", -28, 460).tag(6));
  UI_WIDGET(ccui_btn2, ccui_win, tab("总榜", -28, 397).tag(8));
  UI_WIDGET(ccui_btn3, ccui_win, tab("膜拜", -28, 334).tag(9));
  UI_WIDGET(ccui_btn4, ccui_win, tab("战报", -28, 271).tag(1005));
  UI_WIDGET(ccui_btn5, ccui_win, tab("奖励", -27, 209).tag(2561));

  UI_WIDGET(ccui_Layer, ccui_win, panel(900, 530).at(11, 14).tag(11));
  UI_WIDGET(ccui_closeBtn, ccui_win, pushButton(look::close).at(902, 553).tag(12));
};

}  // namespace ccs_ui
