#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The badge that previews the next advance, with holders for two numbers.
class functionWin_4_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(200, 50));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(200, 50));
  UI_WIDGET(ccui_bg, ccui_win, image("scene_advanceBg3.png").at(81, 24));
  UI_WIDGET(ccui_NumLayer, ccui_win, panel().at(88, 23, anchor::centre));
  UI_WIDGET(ccui_IconLayer, ccui_win, panel().at(176, 23, anchor::centre));
  UI_WIDGET(ccui_NumLayer2, ccui_win, panel(20, 20).at(51, 23, anchor::centre));
};

}  // namespace ccs_ui
