#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// One player's line of a hero tower leaderboard, as wide as the ranking page's list layer: place, name, level, points and a slot
/// for the title reward. The second background lies over the first until the owner hides one.
class heroTowerWin_rankItem_ExportJson final : public EagerLayout {
  static constexpr LabelDesign column(Colour ink, float x) {
    return label("Text Label", 18, ink).aligned(HAlign::centre, VAlign::centre).at(x, 34);
  }

 public:
  UI_TOP(ccui_root, panel(880, 71));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(880, 71));
  UI_WIDGET(ccui_nomalBg1, ccui_win, nineSlice("heroTowerRank_itembg1.png", {12, 12, 1, 1}, 880, 64).at(441, 35));
  UI_WIDGET(ccui_nomalBg2, ccui_win, nineSlice("heroTowerRank_itembg2.png", {12, 12, 1, 1}, 880, 64).at(441, 35));
  UI_WIDGET(ccui_headBg, ccui_win, image("heroTowerRank_oneBg.png").at(323, 35));
  UI_WIDGET(ccui_rankImg, ccui_win, image("com_rank1.png").at(85, 34));
  UI_WIDGET(ccui_rankLabel, ccui_win, column(colour::tipText, 85));
  UI_WIDGET(ccui_name, ccui_win, label("Text Label", 18, colour::tipText).aligned(HAlign::centre).at(239, 34));
  UI_WIDGET(ccui_lv, ccui_win, column({255, 150, 26}, 403));
  UI_WIDGET(ccui_point, ccui_win, column(colour::tipText, 572));
  UI_WIDGET(ccui_Layer, ccui_win, panel(100, 50).at(702, 9));
};

}  // namespace ccs_ui
