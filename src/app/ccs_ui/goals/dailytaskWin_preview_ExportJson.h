#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The strip that previews a reward box of the daily tasks. The owner lays the preview cells over it.
class dailytaskWin_preview_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(460, 105));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(460, 105));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(frame::bonusPanel, 150, 105).at(233, 54));
};

}  // namespace ccs_ui
