#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// One attribute line of the magic array page, as wide as its attribute holder: the attribute with its basic value and its card
/// bonus.
class bookWin_item4_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(300, 33));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(300, 33));
  UI_WIDGET(ccui_bg1, ccui_win, nineSlice(frame::valueField, 105, 26).at(136, 16));
  UI_WIDGET(ccui_property, ccui_win, label("物理防御：", 16, colour::attributeName).at(9, 16, anchor::left));
  UI_WIDGET(ccui_value1, ccui_win, label("000000", 16, colour::brightGreen).at(135, 16));
  UI_WIDGET(ccui_bg2, ccui_win, nineSlice(frame::valueField, 105, 26).at(246, 15));
  UI_WIDGET(ccui_value2, ccui_win, label("000000", 16, colour::brightGreen).at(248, 15));
};

}  // namespace ccs_ui
