#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The result of a hero tower floor: three stars, the time taken, the rewards in `ccui_Layer` and the buttons to climb on or to
/// leave. It has no frame; the owner may give the empty backdrop a picture and show it by itself.
class heroTowerWin_6_ExportJson final : public EagerLayout {
  static constexpr Colour timeOrange{255, 150, 26};

  static constexpr ImageDesign star(float x, float y) { return image("heroTowerResult_star.png").at(x, y); }
  static constexpr ImageDesign help(Literal frame, float x) { return image(frame).scaled(0.8).at(x, 110); }

 public:
  UI_TOP(ccui_root, panel(780, 300));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(780, 300));
  UI_COLOUR_LAYER(ccui_win);
  UI_WIDGET(ccui_Image_5, ccui_win, emptyImage().at(390, 212));
  UI_WIDGET(ccui_continueBtn, ccui_win, appButton(look::second, "挑战下层", 20, colour::tipText).at(496, 17));
  UI_WIDGET(ccui_quitBtn, ccui_win, appButton(look::standard, "退出副本", 20, colour::tipText).at(286, 17));
  UI_WIDGET(ccui_Layer, ccui_win, panel(400, 90).at(201, 70));

  UI_WIDGET(ccui_timeBg, ccui_win, image("heroTowerResult_timeBg.png").at(409, 209));
  UI_WIDGET(ccui_Label_19, ccui_win, label("过关耗时：", 18, timeOrange).at(366, 205));
  UI_WIDGET(ccui_time, ccui_win, label("1000", 18, timeOrange).at(405, 205, anchor::left));

  // The middle star first
  UI_WIDGET(ccui_star2, ccui_win, star(390, 271));
  UI_WIDGET(ccui_star1, ccui_win, star(310, 270));
  UI_WIDGET(ccui_star3, ccui_win, star(471, 270));
  UI_WIDGET(ccui_new, ccui_win, image("heroTowerResult_new.png").at(644, 235));

  // Over the rewards
  UI_WIDGET(ccui_help1, ccui_win, help("heroTowerResult_help1.png", 260));
  UI_WIDGET(ccui_help2, ccui_win, help("heroTowerResult_help2.png", 350));
  UI_WIDGET(ccui_help3, ccui_win, help("heroTowerResult_help3.png", 433));
  UI_WIDGET(ccui_help4, ccui_win, help("heroTowerResult_help4.png", 511));
  UI_WIDGET(ccui_rewardTitle, ccui_win, image("heroTowerResult_reward.png").at(391, 168));
  UI_WIDGET(ccui_titleEffect, ccui_win, panel(200, 100).at(291, 288));
  UI_WIDGET(ccui_suitImg, ccui_win, image("heroTowerWin_suit1.png").at(390, 101));
};

}  // namespace ccs_ui
