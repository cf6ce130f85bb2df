#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// One player of the friend list: name, level, career, combat power, type and state under the page's headings. The selection
/// highlight is hidden.
class friendItem_ExportJson final : public AnnotatedLayout {
  static constexpr LabelDesign column(Literal sample, float x) { return label(sample, 18, colour::rowText).at(x, 23); }

 public:
  UI_TOP(ccui_root, panel(652, 44));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(652, 44));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(frame::rankRow, 652, 44).at(326, 22));
  UI_WIDGET(ccui_lblName, ccui_win, column("Text Label", 81));
  UI_WIDGET(ccui_lblLv, ccui_win, column("Text Label", 222));
  UI_WIDGET(ccui_lblJob, ccui_win, column("Text Label", 325));
  UI_WIDGET(ccui_lblPower, ccui_win, column("Text Label", 474));
  UI_WIDGET(ccui_lblType, ccui_win, column("本", 530));
  UI_WIDGET(ccui_lblState, ccui_win, column("Text Label", 605));
  UI_WIDGET(ccui_sprSel, ccui_win, nineSlice("com_item_choose2.png", {32, 32, 1, 21}, 652, 44).at(326, 22).hidden());
};

}  // namespace ccs_ui
