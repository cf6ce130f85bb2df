#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The right-hand column of the gem inlay page, which fills its `ccui_Layer`: the combat power plate, the four category tabs and
/// under them four list panels on one spot, one a tab, for the gem equipment rows.
class gemWin_common_ExportJson final : public EagerLayout {
  static constexpr ButtonLook category{"gemWin_btn4.png", "gemWin_btn3.png", "gemWin_btn3.png"};
  static constexpr AppButtonDesign tab(float x) { return appButton(category).at(x, 414); }
  // A caption of its own, a little below the centre of its tab
  static constexpr LabelDesign caption(Literal text, float x) { return label(text, 20, colour::captionGold).at(x, 410); }
  static constexpr PanelDesign list() { return panel(320, 390); }

 public:
  UI_TOP(ccui_root, panel(320, 509));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(320, 509));
  UI_WIDGET(ccui_right, ccui_win, image("gemWin_bg5.png").at(160, 254.5));
  UI_WIDGET(ccui_Layer, ccui_win, list());
  UI_WIDGET(ccui_wayBtn, ccui_win, appButton(look::itemWay).at(160, 20).hidden());
  UI_WIDGET(ccui_Image_7, ccui_win, image("gemWin_bg6.png").at(160, 472));
  UI_WIDGET(ccui_battle, ccui_win, image("com_battle1.png").at(62, 472));

  UI_WIDGET(ccui_mainBtn, ccui_win, tab(40));
  UI_WIDGET(ccui_mainLabel, ccui_win, caption("主装", 40));
  UI_WIDGET(ccui_soulBtn, ccui_win, tab(120));
  UI_WIDGET(ccui_soulLabel, ccui_win, caption("魂装", 120));
  UI_WIDGET(ccui_Layer2, ccui_win, list());
  UI_WIDGET(ccui_dragonsoulBtn, ccui_win, tab(200));
  UI_WIDGET(ccui_dragonsoulLabel, ccui_win, caption("神龙", 200));
  UI_WIDGET(ccui_blackBtn, ccui_win, tab(280));
  UI_WIDGET(ccui_blackLabel, ccui_win, caption("暗黑", 280));
  UI_WIDGET(ccui_Layer3, ccui_win, list());
  UI_WIDGET(ccui_Layer4, ccui_win, list());
};

}  // namespace ccs_ui
