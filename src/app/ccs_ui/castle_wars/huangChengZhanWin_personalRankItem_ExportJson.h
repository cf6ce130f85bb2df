#pragma once

#include "ccs_ui/designs/ranking_parts.h"

namespace ccs_ui {

/// One row of the cross-server imperial city war's boards: the place as a medal or a number, the name, the points and the rewards
/// of the place, with a hidden sign for the winner. Five fill a board's list.
class huangChengZhanWin_personalRankItem_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(620, 82));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(620, 82));
  UI_WIDGET(ccui_Image_15_4, ccui_win, nineSlice(frame::selection, 620, 82).at(310, 41));
  UI_WIDGET(ccui_icon, ccui_win, image(ranking::firstMedal).at(52, 40));
  UI_WIDGET(ccui_name, ccui_win, ranking::playerName(ranking::firstPlace, 170, 40));
  UI_WIDGET(ccui_num, ccui_win, ranking::points(ranking::firstPlace, 288, 40));
  UI_WIDGET(ccui_rankLabel, ccui_win, ranking::placeNumber("4", 53, 38));  // on the medal; the owner hides one
  UI_WIDGET(ccui_goodsLayer, ccui_win, panel(280, 80).at(334, 3));
  UI_WIDGET(ccui_sign, ccui_win, image("huangChengZhanWin_win_sign.png").at(298, 40).hidden());
};

}  // namespace ccs_ui
