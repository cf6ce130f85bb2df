#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// One egg in the egg area of the golden egg page. The owner sets its picture, and shows the slot for what it held.
class goldenEggWin_egg_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(106, 134));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(106, 134));
  UI_WIDGET(ccui_egg, ccui_win, image(frame::placeholder).at(53, 66));
  UI_WIDGET(ccui_goods, ccui_win, image(frame::itemSlot).at(53, 74).hidden());
};

}  // namespace ccs_ui
