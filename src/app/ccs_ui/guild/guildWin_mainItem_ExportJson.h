#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The body of the guild window for a member: a menu column on the left, and on the right the area that takes one 708 by 508 page. It
/// fills the window's content layer.
class guildWin_mainItem_ExportJson final : public AnnotatedLayout {
 public:
  UI_TOP(ccui_root, panel(900, 530));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(900, 530));
  UI_WIDGET(ccui_Image_2, ccui_win, nineSlice(frame::windowPanel, 165, 508).at(92, 265));
  UI_WIDGET(ccui_leftLayer, ccui_win, panel(160, 500).at(12, 14));
  UI_WIDGET(ccui_rightLayer, ccui_win, panel(708, 508).at(184, 14));
};

}  // namespace ccs_ui
