#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui::design {

/// One line of text for the record area of a lucky wheel.
class WheelRecordLine : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(350, 30));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(350, 30));
  UI_WIDGET(ccui_text, ccui_win, label("Text Label", 18, colour::body).wrapped(350, 24).at(3, 16, anchor::left));
};

}  // namespace ccs_ui::design
