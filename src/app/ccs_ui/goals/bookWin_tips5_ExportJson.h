#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The tall tip of a card's unlock conditions: a holder for the card summary cells under the title.
class bookWin_tips5_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(270, 426));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(270, 426));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(frame::tip, 270, 426).at(132, 212));
  UI_WIDGET(ccui_Image_3, ccui_win, stretched(frame::tipTitleBar, 260, 32).at(132, 401));
  UI_WIDGET(ccui_Label_4, ccui_win, label("解锁条件", 20, colour::tipTitle).at(132, 402));
  UI_WIDGET(ccui_Layer, ccui_win, panel(256, 376).at(4, 8));
};

}  // namespace ccs_ui
