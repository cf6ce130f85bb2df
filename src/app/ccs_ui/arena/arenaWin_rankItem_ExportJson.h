#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// A row of the arena's overall ranking, as wide as the ranking page's list. The place is there as a number and as a medal; the
/// owner hides one.
class arenaWin_rankItem_ExportJson final : public AnnotatedLayout {
  static constexpr LabelDesign column(Literal sample, float x) { return label(sample, 20, colour::body).at(x, 29); }

 public:
  UI_TOP(ccui_root, panel(880, 60));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(880, 60));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(frame::rankRow, 880, 60).at(438, 28));

  UI_WIDGET(ccui_rank, ccui_win, label("4", 20, colour::white).at(69, 29));
  UI_WIDGET(ccui_rankPic, ccui_win, image("com_rank1.png").at(69, 30));
  UI_WIDGET(ccui_name, ccui_win, column("玩家的名字", 201));
  UI_WIDGET(ccui_lv, ccui_win, column("12转100级", 343));
  UI_WIDGET(ccui_icon, ccui_win, image("com_carrer_1000.png").at(459, 28));
  UI_WIDGET(ccui_guild, ccui_win, column("玩家的行会", 607));
  UI_WIDGET(ccui_area, ccui_win, column("玩家服务器", 790));
};

}  // namespace ccs_ui
