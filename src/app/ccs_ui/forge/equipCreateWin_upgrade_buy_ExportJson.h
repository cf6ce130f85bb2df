#pragma once

#include "ccs_ui/designs/forge_parts.h"

namespace ccs_ui {

/// The enhance tab's slot chooser, for the forge window's right-hand column: the combat-power header, the series tabs "主装", "魂装",
/// "神龙" and "暗黑" over four grid layers on one spot (one ten-slot grid each, in the tabs' order), and an arrow at the top and the
/// foot of the grids. The "神装" tab stands hidden in the header, beneath the plate.
class equipCreateWin_upgrade_buy_ExportJson final : public EagerLayout {
  static constexpr AppButtonDesign seriesTab(Literal caption, float x) { return appButton(forge::seriesTab, caption).at(x, 415); }
  static constexpr PanelDesign gridLayer() { return panel(300, 390).at(4, 1); }

 public:
  UI_TOP(ccui_root, panel(310, 510));
  UI_WIDGET(ccui_win, ccui_root, panel(310, 510));
  UI_WIDGET(ccui_btn_god, ccui_win, appButton(forge::choice, "神装").nineSliced(80, 45).at(211, 461).hidden());
  UI_WIDGET(ccui_Image_6, ccui_win, image("equipsCommon_upgradeBg2.png").at(156, 472));
  UI_WIDGET(ccui_battle, ccui_win, image("com_battle1.png").at(50, 471));

  UI_WIDGET(ccui_btn_equips1, ccui_win, seriesTab("主装", 36));
  UI_WIDGET(ccui_btn_equips2, ccui_win, seriesTab("魂装", 115));
  UI_WIDGET(ccui_btn_equips3, ccui_win, seriesTab("神龙", 194));
  UI_WIDGET(ccui_btn_equips4, ccui_win, seriesTab("暗黑", 273));
  UI_WIDGET(ccui_aroow1, ccui_win, forge::upArrow().at(156, 376));
  UI_WIDGET(ccui_aroow2, ccui_win, forge::downArrow().at(156, 19));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(frame::innerPanel, 310, 349).at(155, 220).hidden());

  UI_WIDGET(ccui_mainLayer, ccui_win, gridLayer());
  UI_WIDGET(ccui_soulLayer, ccui_win, gridLayer());
  UI_WIDGET(ccui_dragonLayer, ccui_win, gridLayer());
  UI_WIDGET(ccui_blackLayer, ccui_win, gridLayer());
  UI_WIDGET(ccui_line, ccui_win, image("equipCreateBG4_line.png").at(154, 393));
};

}  // namespace ccs_ui
