#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The pop-up with what a lucky draw gave: a picture behind an empty layer for the prizes. It has no close control.
class commonActivityluckyTips_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(825, 406));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(825, 406));
  UI_WIDGET(ccui_Image_2, ccui_win, image(frame::placeholder).at(410, 228));  // a placeholder
  UI_WIDGET(ccui_Layer, ccui_win, panel(500, 180).at(168, 84));
};

}  // namespace ccs_ui
