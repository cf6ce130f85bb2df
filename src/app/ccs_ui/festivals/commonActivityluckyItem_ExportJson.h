#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// One line of the lucky-draw page's record, as wide as its record area.
class commonActivityluckyItem_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(200, 30));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(200, 30));
  UI_WIDGET(ccui_text, ccui_win, label("00", 18, colour::lightGold).wrapped(200, 24).at(3, 14, anchor::left));
};

}  // namespace ccs_ui
