#pragma once

#include "ccs_ui/designs/forge_parts.h"

namespace ccs_ui {

/// One equipment slot of the refine tab, for a 65x65 slot holder: the slot frame, the slot's refine level near the top right and
/// the mark "已达上限" along the foot.
class equipCreateWin_refined_item_ExportJson final : public ReportingLayout {
 public:
  UI_REPORTING(equipCreateWin_refined_item_ExportJson, "commonUI0", "equipsCommon0", "equipCreateWin_refined0");

  UI_TOP(ccui_root, panel(65, 65).tag(219));
  UI_WIDGET(ccui_win, ccui_root, panel(65, 65).tag(220));
  UI_WIDGET(ccui_bg, ccui_win, image(forge::slotFrame).lateSize(65, 65).at(33, 32).tag(221));
  UI_WIDGET(ccui_Label_max, ccui_win, label("已达上限", 14, colour::greenValue).at(33, 13).tag(222));
  UI_WIDGET(ccui_Label_level, ccui_win, label("999", 14, forge::slotLevel).at(50, 53).tag(223));
};

}  // namespace ccs_ui
