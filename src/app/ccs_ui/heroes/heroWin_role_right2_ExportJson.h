#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The hero's attribute list: an empty 270 by 394 row area `ccui_rightLayer`, where the owner stacks attribute rows of 28 points.
class heroWin_role_right2_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(270, 394));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(270, 394));
  UI_WIDGET(ccui_rightLayer, ccui_win, panel(270, 394));
};

}  // namespace ccs_ui
