#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The window in which the siege's guards are placed: an area for the city's map under a shade, an arrow at each of its edges, the
/// close button and a hidden help button.
class imperialCityWin_setWin_ExportJson final : public EagerLayout {
  static constexpr ButtonLook arrow{"imperialCityWin_arrow.png", "imperialCityWin_arrow.png", "imperialCityWin_arrow.png"};

 public:
  UI_TOP(ccui_root, panel(960, 590));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(960, 590));
  UI_WIDGET(ccui_Image_2_0, ccui_win, image(frame::placeholder).at(475, 296));
  UI_WIDGET(ccui_whyBtn, ccui_win, appButton(look::help).at(53, 538).hidden());
  UI_WIDGET(ccui_mapLayer, ccui_win, panel(860, 500).at(44, 54));
  UI_WIDGET(ccui_shade, ccui_win, image(frame::placeholder).at(480, 299));  // over the map
  UI_WIDGET(ccui_closeBtn, ccui_win, appButton(look::closeInAllStates).at(936, 541));

  // One arrow picture, which points left: mirrored, then turned clockwise
  UI_WIDGET(ccui_btn1, ccui_win, appButton(arrow).rotated(90).at(480, 539));
  UI_WIDGET(ccui_btn2, ccui_win, appButton(arrow).flippedY().rotated(-90).at(480, 60));
  UI_WIDGET(ccui_btn3, ccui_win, appButton(arrow).at(62, 299));
  UI_WIDGET(ccui_btn4, ccui_win, appButton(arrow).flippedX().at(901, 299));
};

}  // namespace ccs_ui
