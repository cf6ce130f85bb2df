#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// One line of the quiz's points ranking: the place, the player and the points, all empty for the owner.
class examinationMainItem_ExportJson final : public StreamedLayout {
  static constexpr LabelDesign column(float x) { return label("", 20, colour::headingCream).at(x, 16); }

 public:
  UI_STREAMED(examinationMainItem_ExportJson, "commonUI0", "examinationWin0");

  UI_TOP(ccui_root, panel(286, 32).tag(173));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(286, 32).tag(174));
  UI_WIDGET(ccui_rank, ccui_win, column(26).tag(176));
  UI_WIDGET(ccui_name, ccui_win, column(108).tag(180));
  UI_WIDGET(ccui_point, ccui_win, column(228).tag(188));
};

}  // namespace ccs_ui
