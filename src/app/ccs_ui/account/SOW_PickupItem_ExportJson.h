#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// One category of the auto-pickup page: a box and its caption. The box has no pictures: its owner gives it its own.
class SOW_PickupItem_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(160, 43));
  UI_WIDGET(ccui_win, ccui_root, panel(160, 4));
  UI_WIDGET(ccui_chose, ccui_win, checkBox({}).nineSliced(41, 43).at(25, 20));
  UI_WIDGET(ccui_nameLabel, ccui_win, label("装备拾取", 20, colour::white).at(55, 20, anchor::left));
};

}  // namespace ccs_ui
