#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// One pack in the strip of the super-value pack page. The owner sets its picture.
class excessValueBagitem_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(195, 120));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(195, 120));
  UI_WIDGET(ccui_bg, ccui_win, image(frame::placeholder).at(97, 61));
  UI_WIDGET(ccui_tips, ccui_win, image("excessValueBagWin_word1.png").at(49, 86).hidden());
};

}  // namespace ccs_ui
