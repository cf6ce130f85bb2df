#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui::design {

/// A banner of the bag: a caption picture and a small holder to its right.
class RecoverBanner : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(475, 120));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(475, 120));
  UI_WIDGET(ccui_bg, ccui_win, image("bagWin_bg.png").at(237.5, 60));
  UI_WIDGET(ccui_Image_3, ccui_win, image("bagWin_word.png").at(105, 60));
  UI_WIDGET(ccui_Layer, ccui_win, panel(50, 50).at(181, 60, anchor::left));
};

}  // namespace ccs_ui::design
