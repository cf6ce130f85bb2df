#pragma once

#include "ccs_ui/designs/hero_parts.h"

namespace ccs_ui {

/// The hero window: the three hero tabs outside its left edge, the empty page area `ccui_mainLayer` (900 by 530) for one hero page,
/// and the bar of seven page buttons over the foot of that area. It stands by itself.
class heroWin_main_ExportJson final : public EagerLayout {
  static constexpr AppButtonDesign heroTab(Literal caption, float y) {
    return appButton(hero::tab, caption, 18, colour::captionStraw).sized(79, 55).at(-26, y);
  }
  /// The normal picture is the icon's "_2" frame; pressed and disabled show the plain one.
  static constexpr AppButtonDesign pageButton(Literal normal, Literal plain, float x) {
    return appButton({normal, plain, plain}).at(x, 21);
  }

 public:
  UI_TOP(ccui_root, panel(920, 565));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(920, 565));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(frame::window, 916, 560).at(465, 278));
  UI_WIDGET(ccui_titleBg, ccui_win, nineSlice(frame::titlePlate, {180, 29, 1, 1}, 480, 58).at(469, 566));
  UI_WIDGET(ccui_mainLayer, ccui_win, panel(900, 530).at(16, 6));

  UI_WIDGET(ccui_btn1, ccui_win, heroTab("英雄·魂", 470));
  UI_WIDGET(ccui_btn2, ccui_win, heroTab("英雄·龙", 405));
  UI_WIDGET(ccui_btn3, ccui_win, heroTab("英雄·暗", 342));
  UI_WIDGET(ccui_closeBtn, ccui_win, appButton(look::close).sized(45, 45).at(909, 553));
  UI_WIDGET(ccui_title, ccui_win, image("heroWin_title.png").at(469, 556));

  // The page buttons, drawn over the page
  UI_WIDGET(ccui_underWin, ccui_win, panel(569, 47).at(28, 21));
  UI_WIDGET(ccui_choice1, ccui_underWin, pageButton("heroWin_choice_mainBtn1_2.png", "heroWin_choice_mainBtn1.png", 45));
  UI_WIDGET(ccui_choice2, ccui_underWin, pageButton("heroWin_choice_mainBtn6_2.png", "heroWin_choice_mainBtn6.png", 126));
  UI_WIDGET(ccui_choice3, ccui_underWin, pageButton("heroWin_choice_mainBtn41_2.png", "heroWin_choice_mainBtn41.png", 208));
  UI_WIDGET(ccui_choice4, ccui_underWin, pageButton("heroWin_choice_mainBtn5_2.png", "heroWin_choice_mainBtn5.png", 289));
  UI_WIDGET(ccui_choice5, ccui_underWin, pageButton("heroWin_choice_mainBtn2_2.png", "heroWin_choice_mainBtn2.png", 370));
  UI_WIDGET(ccui_choice6, ccui_underWin, pageButton("heroWin_choice_mainBtn3_2.png", "heroWin_choice_mainBtn3.png", 451));
  UI_WIDGET(ccui_choice7, ccui_underWin, pageButton("heroWin_choice_mainBtn7_2.png", "heroWin_choice_mainBtn7.png", 532));
};

}  // namespace ccs_ui
