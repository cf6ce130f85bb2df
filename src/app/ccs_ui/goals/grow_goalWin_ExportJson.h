#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The growth goals window: a background picture, a close button and an empty list area for the goal rows. It fits the page area of
/// the growth window frame. Its window panel is smaller than the window, and the pictures reach beyond it.
class grow_goalWin_ExportJson final : public StreamedLayout {
 public:
  UI_STREAMED(grow_goalWin_ExportJson, "commonUI0", "grow_goalWin0");

  UI_TOP(ccui_root, panel(790, 470).tag(1));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(640, 420).at(0, 50).tag(2));
  UI_WIDGET(ccui_bg, ccui_win, image("grow_goalWin_bg.png").lateSize(797, 467).at(377, 188).tag(3));
  UI_WIDGET(ccui_closeBtn, ccui_win, pushButton(look::close).at(739, 373).tag(6));
  UI_WIDGET(ccui_Layer, ccui_win, panel(622, 370).at(124, -28).tag(7));
};

}  // namespace ccs_ui
