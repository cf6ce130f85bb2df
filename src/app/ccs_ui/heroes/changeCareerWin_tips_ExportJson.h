#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// A picture of the career change, with one button over it. A pop-up by itself; the owner gives both their pictures.
class changeCareerWin_tips_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(660, 330));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(660, 330));
  UI_WIDGET(ccui_bg, ccui_win, image(frame::placeholder).at(323, 168));
  UI_WIDGET(ccui_btn, ccui_win,
            appButton({"changeCareerWin_btn3.png", "changeCareerWin_btn3.png", "changeCareerWin_btn3.png"}).at(334, 84));
};

}  // namespace ccs_ui
