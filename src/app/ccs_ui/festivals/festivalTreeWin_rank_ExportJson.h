#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The ranking of the festival tree: a list layer for the ranking rows over the player's own rank and points. It has no close
/// button.
class festivalTreeWin_rank_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(720, 514));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(720, 514));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(frame::dialog, 720, 474).at(360, 238));
  UI_WIDGET(ccui_bg_0, ccui_win, nineSlice(frame::dialogTitleBar, 716, 45).at(360, 489));
  UI_WIDGET(ccui_Label_5, ccui_win, label("排 行 榜", 22, colour::windowTitle).at(364, 488));
  UI_WIDGET(ccui_bg_1, ccui_win, nineSlice(frame::innerPanel, 690, 365).at(360, 269));
  UI_WIDGET(ccui_bg_1_2, ccui_win, stretched("com_line2.png", 690, 2).at(360, 49));
  UI_WIDGET(ccui_Label_10, ccui_win, label("我的排名：", 20, colour::listHeading).at(22, 68, anchor::left));
  UI_WIDGET(ccui_rank, ccui_win, label("888", 20, colour::listHeading).at(119, 68, anchor::left));
  UI_WIDGET(ccui_Label_10_0, ccui_win, label("PS：需积分达到对应条件，才可上榜。", 20, colour::white).at(697, 29, anchor::right));
  UI_WIDGET(ccui_Layer, ccui_win, panel(680, 356).at(21, 91));
  UI_WIDGET(ccui_Label_10_1, ccui_win, label("我的积分：", 20, colour::listHeading).at(22, 29, anchor::left));
  UI_WIDGET(ccui_rank_0, ccui_win, label("888", 20, colour::listHeading).at(119, 29, anchor::left));
};

}  // namespace ccs_ui
