#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui::design {

/// A badge of the main scene that previews what comes next: a picture with empty holders for a number and an icon.
class PreviewBadge : public EagerLayout {
  const Literal picture_;

 public:
  UI_TOP(ccui_root, panel(200, 50));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(200, 50));
  UI_WIDGET(ccui_bg, ccui_win, image(picture_).at(81, 24));
  UI_WIDGET(ccui_NumLayer, ccui_win, panel().at(73, 23, anchor::centre));
  UI_WIDGET(ccui_IconLayer, ccui_win, panel(20, 20).at(176, 23, anchor::centre));

 protected:
  explicit PreviewBadge(Literal picture) : picture_(picture) {}
};

}  // namespace ccs_ui::design
