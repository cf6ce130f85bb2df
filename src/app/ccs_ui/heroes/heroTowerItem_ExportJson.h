#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// One floor of a hero tower, a cell of the tower page's floor strip: the floor's number on its plate, the cleared sign, an empty
/// panel for an effect, and three stars drawn over that effect.
class heroTowerItem_ExportJson final : public EagerLayout {
  static constexpr ImageDesign star(float x) { return image("com_star1.png").z(5).at(x, 20); }

 public:
  UI_TOP(ccui_root, panel(178, 180));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(178, 180));
  UI_WIDGET(ccui_bg, ccui_win, image("heroTowerWin_itemBg.png").at(90, 74));
  UI_WIDGET(ccui_nameBg, ccui_win, image("heroTowerWin_cengBg1.png").at(88, 147));
  UI_WIDGET(ccui_stepImg, ccui_win, image("heroTowerWin_ceng1.png").at(90, 147));
  UI_WIDGET(ccui_sign, ccui_win, image("heroTowerWin_finish.png").at(90, 80));
  UI_WIDGET(ccui_effectPanel, ccui_win, panel(124, 108).at(90, 74, anchor::centre));
  UI_WIDGET(ccui_starPanel, ccui_win, image("heroTowerWin_starPanel.png").z(5).at(90, 19));
  UI_WIDGET(ccui_star1, ccui_win, star(57));
  UI_WIDGET(ccui_star2, ccui_win, star(90));
  UI_WIDGET(ccui_star3, ccui_win, star(123));
};

}  // namespace ccs_ui
