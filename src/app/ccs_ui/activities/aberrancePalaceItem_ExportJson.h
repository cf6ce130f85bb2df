#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// One function of a mutant palace floor and its state. Three fit the list of the palace's panel.
class aberrancePalaceItem_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(220, 27));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(220, 27));
  UI_WIDGET(ccui_nameLabel, ccui_win, label("第3层传送功能", 18, colour::listHeading).at(10, 13, anchor::left));
  UI_WIDGET(ccui_stateLabel, ccui_win, label("（已开启）", 18, colour::greenValue).at(130, 13, anchor::left));
};

}  // namespace ccs_ui
