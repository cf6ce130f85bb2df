#pragma once

#include "ccs_ui/designs/goal_parts.h"

namespace ccs_ui {

/// One card of the card book's card grid: the card face with the boss's name, five stars, holders for a number and a picture,
/// its state and its type.
class bookWin_item2_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(160, 220));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(160, 220));
  UI_WIDGET(ccui_bg, ccui_win, image(frame::placeholder).at(80, 108));  // a placeholder
  UI_WIDGET(ccui_name, ccui_win, label("炎魔领主", 18, colour::white).at(101, 184));
  UI_WIDGET(ccui_star1, ccui_win, goal::cardStar(34));
  UI_WIDGET(ccui_star2, ccui_win, goal::cardStar(59));
  UI_WIDGET(ccui_star3, ccui_win, goal::cardStar(84));
  UI_WIDGET(ccui_star4, ccui_win, goal::cardStar(109));
  UI_WIDGET(ccui_star5, ccui_win, goal::cardStar(134));
  UI_WIDGET(ccui_NumLayer, ccui_win, panel(100, 25).at(51, 36));
  UI_WIDGET(ccui_picLayer, ccui_win, panel(50, 50).at(61, 87));
  UI_WIDGET(ccui_state, ccui_win, image("bookWin_state1.png").at(89, 108));
  UI_WIDGET(ccui_type, ccui_win, image("bookWin_property1.png").at(29, 179));
};

}  // namespace ccs_ui
