#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// One jade in the list of the experience jade dialog: its slot, name and experience, and a number at the top right.
class expBoxItem_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(400, 86));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(400, 86));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice("com_second_frame3.png", {42, 42, 1, 1}, 400, 86).at(199, 43));
  UI_WIDGET(ccui_item, ccui_win, image(frame::itemSlot).at(52, 43));
  UI_WIDGET(ccui_name, ccui_win, label("Text Label", 20, colour::greenValue).at(97, 65, anchor::left));
  UI_WIDGET(ccui_expNum, ccui_win, label("1000000", 20, colour::value).at(98, 22, anchor::left));
  UI_WIDGET(ccui_number, ccui_win, label("1000000", 20, colour::lightGold).at(392, 65, anchor::right));
};

}  // namespace ccs_ui
