#pragma once

#include "ccs_ui/designs/hero_parts.h"

namespace ccs_ui {

/// One attribute of the hero's attribute list, across its 270-point width: caption from the left, value at a fixed column.
class heroWin_rightItem_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(270, 28));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(270, 28));
  UI_WIDGET(ccui_Image_38_0_0, ccui_win, hero::band(270, 22, 0, 14));
  UI_WIDGET(ccui_property, ccui_win, hero::caption("物理攻击：", 16).at(4, 14, anchor::left));
  UI_WIDGET(ccui_value, ccui_win, hero::value("100", 16).at(108, 14, anchor::left));
};

}  // namespace ccs_ui
