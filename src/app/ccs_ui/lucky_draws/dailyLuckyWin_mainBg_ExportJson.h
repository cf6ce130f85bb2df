#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The lucky wheel window: a background and two tabs that stand out from its right edge. It has no page area and no close button;
/// the owner lays a wheel page of the same size over it.
class dailyLuckyWin_mainBg_ExportJson final : public EagerLayout {
  static constexpr ButtonLook tab{"dailyLuckyWin_btn9.png", "dailyLuckyWin_btn10.png", "dailyLuckyWin_btn10.png"};

 public:
  UI_TOP(ccui_root, panel(960, 546));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(960, 546));
  UI_WIDGET(ccui_bg, ccui_win, image(frame::placeholder).at(451, 281));  // a placeholder

  // The tabs, then their captions
  UI_WIDGET(ccui_btn1, ccui_win, appButton(tab).at(963, 322));
  UI_WIDGET(ccui_btn2, ccui_win, appButton(tab).at(963, 204));
  UI_WIDGET(ccui_Image_6, ccui_win, image("dailyLuckyWin_word3.png").at(963, 322));
  UI_WIDGET(ccui_Image_7, ccui_win, image("dailyLuckyWin_word4.png").at(963, 204));
};

}  // namespace ccs_ui
