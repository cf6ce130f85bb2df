#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The end of the camp battle: the ranking, the camps' points and the outcome over the two rewards, and a hint layer, hidden at the
/// start, that tells how to close the screen.
class campWin_account_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(1000, 540));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(1000, 540));
  UI_WIDGET(ccui_big_bg, ccui_win, image("campWin_bg2.png").at(499, 290));
  UI_WIDGET(ccui_closeBtn, ccui_win, pushButton({"com_closeBtn2.png"}).at(977, 478));

  UI_WIDGET(ccui_Layer1, ccui_win, panel(1000, 480).at(2, 12));
  UI_WIDGET(ccui_tips1, ccui_Layer1, label("阵营战结束后会刷新BOSS，掉落丰富", 20, colour::pureGreen).at(496, 19));
  // The rewards, each under its title picture
  UI_WIDGET(ccui_Image_18_0_1_2, ccui_Layer1, image("campWin_bg4.png").at(688, 116));
  UI_WIDGET(ccui_Image_18_1_2, ccui_Layer1, image("campWin_bg4.png").at(293, 116));
  UI_WIDGET(ccui_Image_18_1, ccui_Layer1, image("campWin_title1.png").at(277, 183));
  UI_WIDGET(ccui_Image_18_0_1, ccui_Layer1, image("campWin_title2.png").at(699, 183));
  UI_WIDGET(ccui_goodsLayer1, ccui_Layer1, panel(330, 86).at(103, 73));
  UI_WIDGET(ccui_goodsLayer2, ccui_Layer1, panel(330, 86).at(549, 72));
  // The ranking on the left
  UI_WIDGET(ccui_Image_18, ccui_Layer1, image("campWin_pointBg1.png").at(293, 338));
  UI_WIDGET(ccui_rankLayer1, ccui_Layer1, panel(380, 160).at(103, 264).hidden());
  UI_WIDGET(ccui_rankLayer1_1, ccui_Layer1, panel(380, 46).at(103, 214).hidden());
  // The camps' points and the outcome on the right
  UI_WIDGET(ccui_Image_18_0, ccui_Layer1, image("campWin_pointBg2.png").at(688, 338));
  UI_WIDGET(ccui_victory, ccui_Layer1, image("campWin_VictoryBg.png").at(688, 338));
  UI_WIDGET(ccui_none_camp, ccui_Layer1, image("campWin_word4.png").at(702, 120).hidden());
  UI_WIDGET(ccui_none_all, ccui_Layer1, image("campWin_word2.png").at(497, 118));
  UI_WIDGET(ccui_Image_7, ccui_Layer1, image("campWin_word5.png").at(683, 358));
  UI_WIDGET(ccui_point1, ccui_Layer1, panel(50, 50).at(650, 359, anchor::centre));
  UI_WIDGET(ccui_point2, ccui_Layer1, panel(50, 50).at(716, 359, anchor::centre));
  UI_WIDGET(ccui_statePic, ccui_Layer1, image("campWin_lose.png").at(699, 275));

  UI_WIDGET(ccui_Layer2, ccui_win, panel(1000, 480).at(2, 11).hidden());
  UI_WIDGET(ccui_Image_59, ccui_Layer2, image("campWin_word1.png").at(496, 278));
  UI_WIDGET(ccui_Label_60, ccui_Layer2, label("点击任意区域，关闭该弹窗", 20, colour::white).at(496, 31));
};

}  // namespace ccs_ui
