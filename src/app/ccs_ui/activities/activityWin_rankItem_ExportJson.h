#pragma once

#include "ccs_ui/designs/ranking_parts.h"

namespace ccs_ui {

/// One row of an activity ranking: the place as a medal or a number, the player, the points and two reward slots. Five fill the list
/// of the Dreamland's score board.
class activityWin_rankItem_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(620, 82));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(620, 82));
  UI_WIDGET(ccui_Image_15_4, ccui_win, nineSlice(frame::selection, 620, 82).at(310, 41));
  UI_WIDGET(ccui_icon, ccui_win, image(ranking::firstMedal).at(52, 40));
  UI_WIDGET(ccui_name, ccui_win, ranking::playerName(ranking::firstPlace, 181, 40));
  UI_WIDGET(ccui_num, ccui_win, ranking::points(ranking::firstPlace, 349, 40));
  UI_WIDGET(ccui_good1, ccui_win, ranking::slot(459, 43));
  UI_WIDGET(ccui_good2, ccui_win, ranking::slot(546, 43));
  UI_WIDGET(ccui_rankLabel, ccui_win, ranking::placeNumber("4", 53, 38));  // on the medal; the owner hides one
};

}  // namespace ccs_ui
