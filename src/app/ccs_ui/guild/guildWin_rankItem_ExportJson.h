#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// One member in the ranking by combat power. The place is there as a number and as a medal; the owner hides one.
class guildWin_rankItem_ExportJson final : public EagerLayout {
  static constexpr LabelDesign column(Literal sample, float x) { return label(sample, 18, colour::body).at(x, 20); }

 public:
  UI_TOP(ccui_root, panel(638, 42));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(638, 42));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(frame::rankRow, 634, 40).at(321, 20));

  UI_WIDGET(ccui_rank, ccui_win, column("10", 56));
  UI_WIDGET(ccui_icon, ccui_win, image("com_rank1.png").at(57, 20));
  UI_WIDGET(ccui_name, ccui_win, column("这是角色名字", 173));
  UI_WIDGET(ccui_career, ccui_win, image("com_carrer_1000.png").at(286, 20));
  UI_WIDGET(ccui_number, ccui_win, column("10000000", 422));
  UI_WIDGET(ccui_title, ccui_win, column("称号", 572));
};

}  // namespace ccs_ui
