#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// One line of the Dreamland's points ranking, for the list area of the side panel: place, role name and points over a line.
class dreamlandWin2_item_ExportJson final : public EagerLayout {
  static constexpr LabelDesign cell(Literal sample, float x, float y) { return label(sample, 18, colour::body).at(x, y); }

 public:
  UI_TOP(ccui_root, panel(220, 30));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(220, 30));
  UI_WIDGET(ccui_line, ccui_win, stretched("com_line2.png", 216, 2).at(115, 3));
  UI_WIDGET(ccui_rank, ccui_win, cell("1", 22, 15));
  UI_WIDGET(ccui_name, ccui_win, cell("可击杀可击杀", 98, 15));
  UI_WIDGET(ccui_point, ccui_win, cell("1000", 192, 14));
};

}  // namespace ccs_ui
