#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The help of the gem inlay page: one picture on an inner panel, and a close button.
class gemWin_tips_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(586, 460));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(586, 460));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(frame::tip, 586, 460).at(293, 230));
  UI_WIDGET(ccui_bg_0, ccui_win, nineSlice(frame::tipPanel, 558, 430).at(293, 226));
  UI_WIDGET(ccui_bg_0_1, ccui_win, image("gemWin_bg4.png").at(293, 226));
  UI_WIDGET(ccui_closeBtn, ccui_win, pushButton(look::close).at(566, 440));
};

}  // namespace ccs_ui
