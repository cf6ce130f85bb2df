#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The achievement window: a first-level window with its title and close button round an empty page area, where the owner puts
/// the achievement page or the medal page.
class achievementWin_main_ExportJson final : public AnnotatedLayout {
 public:
  UI_TOP(ccui_root, panel(920, 565));
  UI_WIDGET(ccui_win, ccui_root, panel(920, 565));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(frame::window, 916, 565).at(463, 276));
  UI_WIDGET(ccui_title, ccui_win, nineSlice(frame::wideTitlePlate, 480, 58).at(468, 566));
  UI_WIDGET(ccui_layer, ccui_win, panel(877, 520).at(23, 12));
  UI_WIDGET(ccui_btnClose, ccui_win, pushButton(look::close).at(906, 546));
  UI_WIDGET(ccui_Label, ccui_win, label("成 就", 22, colour::windowTitle).at(468, 557));
};

}  // namespace ccs_ui
