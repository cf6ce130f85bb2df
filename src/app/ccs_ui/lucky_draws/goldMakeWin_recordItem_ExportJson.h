#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// One line of the gold alchemy record, as wide as the record window's list layer.
class goldMakeWin_recordItem_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(700, 48));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(700, 48));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(frame::rankRow, 700, 48).at(347, 21));
  UI_WIDGET(ccui_text, ccui_win, label("Text Label", 20, colour::white).at(347, 21));
};

}  // namespace ccs_ui
