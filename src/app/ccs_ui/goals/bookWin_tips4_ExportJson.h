#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The wide tip of a card's unlock conditions: a holder for the condition lines under the title.
class bookWin_tips4_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(350, 250));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(350, 250));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(frame::tip, 350, 250).at(178, 123));
  UI_WIDGET(ccui_Image_3, ccui_win, stretched(frame::tipTitleBar, 340, 32).at(178, 224));
  UI_WIDGET(ccui_Label_4, ccui_win, label("解锁条件", 20, colour::tipTitle).at(178, 225));
  UI_WIDGET(ccui_Layer, ccui_win, panel(336, 196).at(11, 10));
};

}  // namespace ccs_ui
