#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// One attribute line of the card book page's attribute holders: the attribute and its value.
class bookWin_item3_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(226, 33));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(226, 33));
  UI_WIDGET(ccui_bg, ccui_win, image("bookWin_bg2.png").at(113, 16));
  UI_WIDGET(ccui_property, ccui_win, label("物理防御：", 16, colour::attributeName).at(9, 16, anchor::left));
  UI_WIDGET(ccui_value, ccui_win, label("000000", 16, colour::brightGreen).at(154, 16));
};

}  // namespace ccs_ui
