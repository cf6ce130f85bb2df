#pragma once

#include "ccs_ui/designs/forge_parts.h"

namespace ccs_ui {

/// One equipment slot of the enhance tab, for a 65x65 slot holder: the slot frame, the slot's level at the top right and the mark
/// "已达上限" at the foot. The piece worn in the slot is the owner's to show.
class equipCreateWin_upgrade_item2_ExportJson final : public AnnotatedLayout {
 public:
  UI_TOP(ccui_root, panel(65, 65));
  UI_WIDGET(ccui_win, ccui_root, panel(65, 65));
  UI_WIDGET(ccui_bg, ccui_win, image(forge::slotFrame).at(32, 32));
  UI_WIDGET(ccui_Label_max, ccui_win, label("已达上限", 14, colour::greenValue).at(32, 12));
  UI_WIDGET(ccui_Label_level, ccui_win, label("+40", 14, forge::slotLevel).at(50, 56));
};

}  // namespace ccs_ui
