#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// One attribute line of the refining window's attribute panel: the name and value before refining, a lock, and the name and value
/// after. Every text is empty until the owner writes it.
class equipNewbaptize_item_ExportJson final : public ReportingLayout {
  static constexpr LabelDesign name(float x) { return label("", 20, colour::headingCream).at(x, 27, anchor::left); }

 public:
  UI_REPORTING(equipNewbaptize_item_ExportJson, "commonUI0", "equipNewbaptize0");

  UI_TOP(ccui_root, panel(470, 50).tag(47));
  UI_WIDGET(ccui_win, ccui_root, panel(470, 50).tag(49));
  UI_WIDGET(ccui_attr1, ccui_win, name(5).tag(50));
  UI_WIDGET(ccui_attrNum1, ccui_win, label("", 20, colour::white).at(147, 27, anchor::left).tag(52));
  UI_WIDGET(ccui_lockIcon, ccui_win, image("equipNewbaptize_lock.png").lateSize(47, 49).at(230, 28).tag(53));
  UI_WIDGET(ccui_attr2, ccui_win, name(266).tag(55));
  UI_WIDGET(ccui_attrNum2, ccui_win, label("", 20, colour::highlightGreen).at(408, 27, anchor::left).tag(57));
};

}  // namespace ccs_ui
