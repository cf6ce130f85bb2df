#pragma once

#include "ccs_ui/designs/goal_parts.h"

namespace ccs_ui {

/// The card book's display of one card: the card face on a picture, in a window whose title plate carries a caption picture.
class bookWin_tips3_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(370, 320));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(370, 320));
  UI_WIDGET(ccui_bg1, ccui_win, nineSlice(frame::window, 370, 326).at(183, 157));
  UI_WIDGET(ccui_bg_0_0, ccui_win, image("bookWin_bg3.png").at(183, 321));
  UI_WIDGET(ccui_bg_0_0_1, ccui_win, image("bookWin_word1.png").at(184, 318));
  UI_WIDGET(ccui_Image_7, ccui_win, nineSlice(frame::windowPanel, 356, 300).at(183, 146));
  UI_WIDGET(ccui_fireBg, ccui_win, image(frame::placeholder).at(182, 168));  // a placeholder

  // The card face
  UI_WIDGET(ccui_cardLayer, ccui_win, panel(160, 220).at(95, 68));
  UI_WIDGET(ccui_bg, ccui_cardLayer, image(frame::placeholder).at(80, 108));  // a placeholder
  UI_WIDGET(ccui_name, ccui_cardLayer, label("炎魔领主", 18, colour::white).at(101, 184));
  UI_WIDGET(ccui_star1, ccui_cardLayer, goal::cardStar(34));
  UI_WIDGET(ccui_star2, ccui_cardLayer, goal::cardStar(59));
  UI_WIDGET(ccui_star3, ccui_cardLayer, goal::cardStar(84));
  UI_WIDGET(ccui_star4, ccui_cardLayer, goal::cardStar(109));
  UI_WIDGET(ccui_star5, ccui_cardLayer, goal::cardStar(134));
  UI_WIDGET(ccui_NumLayer, ccui_cardLayer, panel(100, 25).at(51, 36));
  UI_WIDGET(ccui_picLayer, ccui_cardLayer, panel(50, 50).at(61, 87));
  UI_WIDGET(ccui_type, ccui_cardLayer, image("bookWin_property1.png").at(30, 181));
};

}  // namespace ccs_ui
