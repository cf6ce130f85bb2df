#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// One currency with its amount, for the batch use window.
class bagWin_useItem_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(110, 28));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(110, 28));
  UI_WIDGET(ccui_coin1_0, ccui_win, nineSlice(frame::amountField, 90, 27).at(64, 14));
  UI_WIDGET(ccui_Image_1, ccui_win, image(frame::ingot).at(16, 14));
  UI_WIDGET(ccui_value_1, ccui_win, label("12345678", 16, colour::paleValue).at(34, 14, anchor::left));
};

}  // namespace ccs_ui
