#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The bag's recover banner with a wide holder for goods.
class bagWin_recoverGoods_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(475, 120));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(475, 120));
  UI_WIDGET(ccui_bg, ccui_win, image("bagWin_bg.png").at(237.5, 60));
  UI_WIDGET(ccui_Layer, ccui_win, panel(300, 80).at(99, 60, anchor::left));
};

}  // namespace ccs_ui
