#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// A small tip strip of the immortals: one picture with a panel over it for the owner's content.
class ImmortalsTipsWin_1_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(278, 67));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(278, 67));
  UI_COLOUR_LAYER(ccui_win);
  UI_WIDGET(ccui_Image_2, ccui_win, image("Immortals_1.png").at(139, 33));
  UI_WIDGET(ccui_Panel_3, ccui_win, panel(270, 50).at(4, 8));
  UI_COLOUR_LAYER(ccui_Panel_3);
};

}  // namespace ccs_ui
