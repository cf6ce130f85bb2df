#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The first top-up window, which fills the screen: the goods in the middle between two showcases, and five hidden day tabs.
/// The showcase and name images start with the buy picture, until the owner gives them their own.
class firstRecharge_ExportJson final : public EagerLayout {
  static constexpr Literal buyPicture = "firstRecharge_btn1.png";
  static constexpr AppButtonDesign day(Literal normal, Literal pressed, Literal chosen, float y) {
    return appButton({normal, pressed, chosen}).at(915, y).hidden();
  }

 public:
  UI_TOP(ccui_root, panel(960, 640));
  UI_WIDGET(ccui_win, ccui_root, panel(960, 640));
  UI_WIDGET(ccui_bg, ccui_win, image("firstRecharge_bg.png").at(473, 320));
  UI_WIDGET(ccui_closeBtn, ccui_win, image("firstRecharge_close.png").at(840, 494));  // an image, not a button
  UI_WIDGET(ccui_equipImg, ccui_win, image(buyPicture).at(183, 305).hidden());
  UI_WIDGET(ccui_wingImg, ccui_win, image(buyPicture).at(771, 225).hidden());
  UI_WIDGET(ccui_wingName, ccui_win, image(buyPicture).at(776, 77).hidden());

  UI_WIDGET(ccui_day1, ccui_win, day("firstRecharge_day1_2.png", "firstRecharge_day1.png", "firstRecharge_day1.png", 424));
  UI_WIDGET(ccui_day2, ccui_win, day("firstRecharge_day2_2.png", "firstRecharge_day2.png", "firstRecharge_day2.png", 357));
  UI_WIDGET(ccui_day3, ccui_win, day("firstRecharge_day3_1.png", "firstRecharge_day3_1.png", "firstRecharge_day3.png", 290));
  UI_WIDGET(ccui_day4, ccui_win, day("firstRecharge_day4_1.png", "firstRecharge_day4_1.png", "firstRecharge_day4.png", 223));
  UI_WIDGET(ccui_day5, ccui_win, day("firstRecharge_day5_1.png", "firstRecharge_day5_1.png", "firstRecharge_day5.png", 157));

  // The offer
  UI_WIDGET(ccui_word, ccui_win, image("firstRecharge_word1.png").at(541, 386).hidden());
  UI_WIDGET(ccui_cost, ccui_win, image("firstRecharge_cost1.png").at(528, 278).hidden());
  UI_WIDGET(ccui_tips, ccui_win, label("杀怪经验增加10%", 16, {0, 255, 78}).at(210, 78).hidden());
  UI_WIDGET(ccui_time, ccui_win, label("时间", 20, {23, 255, 0}).at(500, 81));
  UI_WIDGET(ccui_buy, ccui_win, image(buyPicture).at(508, 200));  // an image, not a button
  UI_WIDGET(ccui_text_0, ccui_win, label("建议30分钟内充值，获取2转最强武器。", 16, colour::body).at(513, 136).hidden());

  // The left and the right showcase
  UI_WIDGET(ccui_equipName_0, ccui_win, image("firstRecharge_equipName3.png").at(207, 73).hidden());
  UI_WIDGET(ccui_table1, ccui_win, image(buyPicture).at(133, 163));
  UI_WIDGET(ccui_equipName, ccui_win, image(buyPicture).at(133, 90));
  UI_WIDGET(ccui_table2, ccui_win, image(buyPicture).at(835, 163));
  UI_WIDGET(ccui_equipName2, ccui_win, image(buyPicture).at(846, 91));
  UI_WIDGET(ccui_Layer, ccui_win, panel(50, 50).at(133, 295, anchor::centre));
  UI_WIDGET(ccui_Layer2, ccui_win, panel(50, 50).at(835, 295, anchor::centre));

  // The goods
  UI_WIDGET(ccui_mainLayer, ccui_win, panel(450, 100).at(261, 151));
  UI_WIDGET(ccui_goods1, ccui_win, image("firstRecharge_item.png").at(311, 201));
  UI_WIDGET(ccui_Image_28, ccui_win, image("tips_word.png").at(508, 106));
};

}  // namespace ccs_ui
