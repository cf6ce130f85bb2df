#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The page of one hero tower, for the tower window's page layer: the floor strip `ccui_mainLayer` between two arrows, where the
/// owner puts up to four floor cells, and below it three reward tiers and the challenge button. The images are not buttons.
class heroTowerWin_hero_ExportJson final : public EagerLayout {
  static constexpr PanelDesign goods(float x) { return panel(190, 100).at(x, -1); }
  static constexpr ImageDesign tag(float x, float y) { return image("heroTowerWin_tag1.png.png").at(x, y); }
  static constexpr LabelDesign notReached(float x) { return label("未达到", 16, {230, 15, 23}).at(x, 22); }

 public:
  UI_TOP(ccui_root, panel(890, 516));
  UI_WIDGET(ccui_win, ccui_root, panel(890, 516).at(0, -4));
  UI_WIDGET(ccui_bg, ccui_win, emptyImage().at(443, 261));
  UI_WIDGET(ccui_step, ccui_win, image("heroTowerWin_step1.png").at(454, 492));
  UI_WIDGET(ccui_rankBtn, ccui_win, image("heroTowerWin_rank1.png").z(2).at(801, 492));
  UI_WIDGET(ccui_line, ccui_win, stretched(frame::line, 880, 2).at(446, 105));
  UI_WIDGET(ccui_goodsLayer1, ccui_win, goods(111));
  UI_WIDGET(ccui_goodsLayer2, ccui_win, goods(349));
  UI_WIDGET(ccui_goodsLayer3, ccui_win, goods(583));
  UI_WIDGET(ccui_fightBtn, ccui_win, appButton(look::standard, "挑战", 18, colour::white).z(2).at(798, 56));
  UI_WIDGET(ccui_number, ccui_win, label("10000", 16, colour::brightGreen).at(867, 20, anchor::left));

  // The floors, and the arrows that page through them
  UI_WIDGET(ccui_mainLayer, ccui_win, panel(780, 350).at(61, 115));
  UI_WIDGET(ccui_arrow1, ccui_win, image("heroTowerWin_arrow1.png").at(23, 274));
  UI_WIDGET(ccui_arrow2, ccui_win, image("heroTowerWin_arrow1.png").flippedX().at(864, 274));

  // The reward tiers, over their goods
  UI_WIDGET(ccui_tag1, ccui_win, tag(182, 39));
  UI_WIDGET(ccui_tag2, ccui_win, tag(415, 39));
  UI_WIDGET(ccui_text1, ccui_win, image("heroTowerWin_reward1.png").at(86, 56));
  UI_WIDGET(ccui_text2, ccui_win, image("heroTowerWin_reward2.png").at(318, 56));
  UI_WIDGET(ccui_starBtn, ccui_win, image("heroTowerWin_star1.png").z(2).at(82, 492));
  UI_WIDGET(ccui_helpBtn, ccui_win, image("com_helpBtn1.png").at(24, 22));
  UI_WIDGET(ccui_tag3, ccui_win, tag(646, 46));
  UI_WIDGET(ccui_text3, ccui_win, image("heroTowerWin_reward3.png").at(551, 56));
  UI_WIDGET(ccui_label1, ccui_win, notReached(420));  // under the second tier
  UI_WIDGET(ccui_label2, ccui_win, notReached(182));  // under the first
  UI_WIDGET(ccui_label3, ccui_win, notReached(657));
};

}  // namespace ccs_ui
