#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The imperial city siege's rewards, for a page layer of its body: three pictures that take touches and a fourth, all given by the
/// owner, and two small areas below the middle one.
class imperialCityWin_reward_ExportJson final : public EagerLayout {
  static constexpr AppButtonDesign picture(float x) { return appButton({frame::placeholder}).at(x, 208); }

 public:
  UI_TOP(ccui_root, panel(830, 420));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(830, 420));
  UI_WIDGET(ccui_bg1, ccui_win, picture(138));
  UI_WIDGET(ccui_bg2, ccui_win, picture(416));
  UI_WIDGET(ccui_bg3, ccui_win, picture(694));
  UI_WIDGET(ccui_Layer1, ccui_win, panel(50, 50).at(339, 66, anchor::centre));
  UI_WIDGET(ccui_Layer2, ccui_win, panel(50, 50).at(490, 66, anchor::centre));
  UI_WIDGET(ccui_bg4, ccui_win, image(frame::placeholder).at(695, 208));  // over the third
};

}  // namespace ccs_ui
