#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The achievement page, the size of the achievement window's page area: an inner panel over an empty list area, and a second
/// layer over its right part, hidden at first.
class achievementWin_achieve_ExportJson final : public AnnotatedLayout {
 public:
  UI_TOP(ccui_root, panel(877, 520));
  UI_WIDGET(ccui_win, ccui_root, panel(877, 520));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(frame::innerPanel, 877, 520).at(438, 258));
  UI_WIDGET(ccui_listLayer, ccui_win, panel(870, 500).at(4, 8));
  UI_WIDGET(ccui_layer, ccui_win, panel(560, 500).at(297, 13).hidden());
};

}  // namespace ccs_ui
