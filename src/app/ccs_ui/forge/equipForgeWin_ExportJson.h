#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The synthesis window "合 成": the frame of the forge window with the tabs "主装", "特装", "淬炼" and "道具" off its left edge (and
/// "屠龙" hidden further down), the page area on the left for the make page, and the list layer on the right. The tabs lie under
/// the plates and panels, which stand at z 1.
class equipForgeWin_ExportJson final : public ReportingLayout {
  static constexpr PushButtonDesign tab(Literal caption, float x, float y) { return pushButton(look::steadyTab, caption).at(x, y); }

 public:
  UI_REPORTING(equipForgeWin_ExportJson, "commonUI0", "equipsCommon0");

  UI_TOP(ccui_root, panel(916, 560).tag(1));
  UI_WIDGET(ccui_win, ccui_root, panel(916, 560).tag(2));
  UI_WIDGET(ccui_Bg, ccui_win, nineSlice(frame::window, 916, 560).at(456, 283).tag(3));
  UI_WIDGET(ccui_Bgtitle, ccui_win, nineSlice(frame::shallowTitlePlate, 480, 58).at(456, 571).z(1).tag(4));
  UI_WIDGET(ccui_Bg2, ccui_win, nineSlice(frame::windowPanel, 235, 514).at(782, 276).z(1).tag(21));
  UI_WIDGET(ccui_btnClose, ccui_win, image(frame::close).lateSize(45, 45).at(892, 550).z(1).tag(25));  // an image, not a button
  UI_WIDGET(ccui_title, ccui_win, label("合 成", 22, colour::windowTitle).at(456, 562).z(1).tag(28));
  UI_WIDGET(ccui_bg3, ccui_win, nineSlice(frame::bagPanel, 648, 510).at(339, 276).z(1).tag(52));
  UI_WIDGET(ccui_lvLayer, ccui_win, panel(226, 500).at(669, 29).z(1).tag(26));

  UI_WIDGET(ccui_btn_normal, ccui_win, tab("主装", -32, 451).tag(17));
  UI_WIDGET(ccui_btn_special, ccui_win, tab("特装", -31, 390).tag(57));
  UI_WIDGET(ccui_btn_dragon, ccui_win, tab("屠龙", -31, 116).hidden().tag(59));
  UI_WIDGET(ccui_btn_forge, ccui_win, tab("淬炼", -31, 327).tag(61));
  UI_WIDGET(ccui_btn_mix, ccui_win, tab("道具", -32, 261).tag(18));
  UI_WIDGET(ccui_mainLayer, ccui_win, panel(648, 510).at(16, 21).z(1).tag(27));
};

}  // namespace ccs_ui
