#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The sprite companion page of its window: one companion on the left with its name, model holder, follow box and attribute layer,
/// and the list layer `ccui_fairyLayer` on the right, which takes four rows of four companion cells.
class fairyWin_Main_ExportJson final : public EagerLayout {
  static constexpr Colour nameGold{255, 190, 57};

 public:
  UI_TOP(ccui_root, panel(888, 516));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(888, 516));

  // The follow box is two images and a caption, not a check box
  UI_WIDGET(ccui_mainBg, ccui_win, image("fairyWin_mainBg.png").at(444, 258));
  UI_WIDGET(ccui_check_btn, ccui_mainBg, image("com_checkBox.png").scaled(2).at(138, 166));
  UI_WIDGET(ccui_check_label, ccui_mainBg, label("跟随", 20, nameGold).at(167, 165, anchor::left));
  UI_WIDGET(ccui_check_img, ccui_mainBg, image("com_check1.png").at(140, 167));

  UI_WIDGET(ccui_nameImg, ccui_win, emptyImage().at(168, 485).hidden());
  UI_WIDGET(ccui_fightBg, ccui_win, emptyImage().at(168, 420));
  UI_WIDGET(ccui_fairyImg, ccui_win, panel(0.01F, 0.01F).at(174, 317));  // where the owner puts the model
  UI_TINTED_LAYER(ccui_fairyImg, colour::paleBlueLayer, 100);
  UI_WIDGET(ccui_tipBtn, ccui_win, appButton({"fairyWin_tips.png"}).at(35, 162));
  UI_WIDGET(ccui_cur, ccui_win, image("fairyWin_cur.png").at(174, 121));
  UI_WIDGET(ccui_attrLayer, ccui_win, panel(320, 100).at(14, 9));
  UI_WIDGET(ccui_fairyLayer, ccui_win, panel(516, 496).at(357, 20));
  UI_WIDGET(ccui_activeBtn, ccui_win, appButton({"com_activeBtn.png", "com_activeBtn.png", "com_activeBtn.png"}).at(170, 343).hidden());
  UI_WIDGET(ccui_nameLabel, ccui_win, label("灵狐", 16, nameGold).at(167, 482));
};

}  // namespace ccs_ui
