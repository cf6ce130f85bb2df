#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// One item of the box reward preview: its slot over its name.
class dailytaskWin_previewItem_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(100, 105));
  UI_WIDGET(ccui_win, ccui_root, panel(100, 105));
  UI_WIDGET(ccui_item, ccui_win, image(frame::itemSlot).at(49, 66));
  UI_WIDGET(ccui_name, ccui_win, label("高级经验丹", 14, colour::white).at(49, 15));
};

}  // namespace ccs_ui
