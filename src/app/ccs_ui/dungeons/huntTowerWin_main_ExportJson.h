#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The hunting tower's loot window: a list layer for the goods, the experience and gold coins at the lower left, and the buttons
/// to recycle equipment, use in batch and take all.
class huntTowerWin_main_ExportJson final : public EagerLayout {
  static constexpr ImageDesign amountField(float y) { return nineSlice(frame::amountField, 110, 28).at(78, y, anchor::left); }
  static constexpr LabelDesign amount(float y) { return label("10000000", 18, colour::paleValue).at(83, y, anchor::left); }

 public:
  UI_TOP(ccui_root, panel(720, 480));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(720, 480));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(frame::dialog, 718, 456).at(359, 231));
  UI_WIDGET(ccui_bg_0, ccui_win, nineSlice(frame::dialogTitleBar, 714, 45).at(360, 454));
  UI_WIDGET(ccui_title, ccui_win, image("huntTowerWin_word1.png").at(360, 461));
  UI_WIDGET(ccui_Image_9, ccui_win, nineSlice(frame::innerPanel, 675, 320).at(360, 270));
  UI_WIDGET(ccui_Layer, ccui_win, panel(670, 320).at(25, 110));  // the goods

  UI_WIDGET(ccui_icon1, ccui_win, image("com_exp.png").at(54, 79));
  UI_WIDGET(ccui_expBg, ccui_win, amountField(79));
  UI_WIDGET(ccui_expNum, ccui_win, amount(78));
  UI_WIDGET(ccui_icon1_0, ccui_win, image(frame::goldCoin).at(54, 47));
  UI_WIDGET(ccui_coinBg, ccui_win, amountField(47));
  UI_WIDGET(ccui_coinNum, ccui_win, amount(47));

  UI_WIDGET(ccui_btn1, ccui_win, pushButton(look::button137, "装备回收").at(282, 62));
  UI_WIDGET(ccui_btn2, ccui_win, pushButton(look::second137, "一键领取").at(615, 62));
  UI_WIDGET(ccui_btn3, ccui_win, pushButton(look::button137, "批量使用").at(446, 62));  // the middle one, made last
  UI_WIDGET(ccui_closeBtn, ccui_win, pushButton(look::close).at(698, 457));
};

}  // namespace ccs_ui
