/*
 * Sets three matching groups side by side, each made of a title picture, a model holder, a button
 * and an info panel. The widget numbers follow the place won and not the position: from left to
 * right they run 2, 1, 3. The info panels share helpers for their contents and differ in the cost
 * picture. Names and amounts are samples for the owner to replace.
 */
#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The arena's three top-placed players, first in the middle, second left and third right: each with a place title, a holder for
/// the model, a "膜拜" button and a panel of what worshipping yields and costs. It fills the arena window's page holder.
class arenaWin_worship_ExportJson final : public EagerLayout {
  // Inside this class the plain name means this constant and not colour::captionYellow.
  static constexpr Colour captionYellow{253, 255, 0};

  // Placed by its middle, so the given point is the centre of the 50 by 50 holder; with the corner
  // as anchor the model would stand 25 units off both ways.
  static constexpr PanelDesign modelHolder(float x, float y) { return panel(50, 50).at(x, y, anchor::centre); }
  static constexpr AppButtonDesign worship(const ButtonLook& look, float x) { return appButton(look, "膜拜").at(x, 58); }

  // An info panel; its widgets stand at the same places in all three.
  static constexpr PanelDesign info(float x) { return panel(200, 90).at(x, 87); }
  static constexpr ImageDesign infoBar() { return nineSlice(frame::sectionBar, 200, 90).at(99, 48); }
  static constexpr LabelDesign playerName() { return label("天下第一剑", 18, colour::white).at(100, 77); }
  static constexpr LabelDesign caption(Literal text, float y) { return label(text, 16, captionYellow).at(52, y); }
  static constexpr ImageDesign costIcon(Literal frame) { return image(frame).at(92, 22); }
  static constexpr LabelDesign cost() { return label("100", 16, colour::lightGold).at(112, 23, anchor::left); }
  // Drawn at 0.6 of its size, unlike the second reward's picture; a replacement picture is shrunk
  // as well unless the scale is reset.
  static constexpr ImageDesign firstReward() { return image("areaWin_icon1.png").scaled(0.6).at(92, 49); }
  static constexpr ImageDesign secondReward() { return image("areaWin_icon2.png").at(153, 49); }
  // Amounts grow to the right. The first starts at 107 with the second icon centred at 153, and
  // the second starts at 168 in a panel 200 wide, so at roughly eight units a digit both have room
  // for about three or four digits.
  static constexpr LabelDesign amount(float x) { return label("100", 16, colour::gainGreen).at(x, 49, anchor::left); }

 public:
  UI_TOP(ccui_root, panel(900, 530));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(900, 530));
  UI_WIDGET(ccui_Image_2, ccui_win, image("areaWin_bg10.png").at(451, 266));
  UI_WIDGET(ccui_Image_5, ccui_win, image("arenaWin_title6.png").at(455, 452));
  UI_WIDGET(ccui_Image_6, ccui_win, image("arenaWin_title7.png").at(179, 408));
  UI_WIDGET(ccui_Image_7, ccui_win, image("arenaWin_title8.png").at(732, 408));

  UI_WIDGET(ccui_Layer2, ccui_win, modelHolder(179, 271));
  // Stands 8 units higher than the holders on either side, as the first place's title also stands
  // above the other two.
  UI_WIDGET(ccui_Layer1, ccui_win, modelHolder(462, 279));
  UI_WIDGET(ccui_Layer3, ccui_win, modelHolder(729, 271));
  UI_WIDGET(ccui_btn2, ccui_win, worship(look::standard, 179));
  UI_WIDGET(ccui_btn3, ccui_win, worship(look::standard, 725));
  // The first place's button has a look of its own; its x of 453 is the middle of the info panel
  // below it, 353 plus half of 200.
  UI_WIDGET(ccui_btn1, ccui_win, worship(look::second, 453));

  UI_WIDGET(ccui_second, ccui_win, info(85));
  // The bar and the two captions bear the same names in all three panels. The second and first
  // places declare them through UI_SHADOWED and the third, which comes last, through UI_WIDGET, as
  // one class cannot hold a member name twice.
  UI_SHADOWED(ccui_left_0_0, ccui_second, infoBar());
  UI_WIDGET(ccui_name2, ccui_second, playerName());
  UI_SHADOWED(ccui_Label_21, ccui_second, caption("获得：", 50));
  UI_SHADOWED(ccui_Label_21_0, ccui_second, caption("消耗：", 23));
  // The cost picture is different for each place, and so is its name: Image_18 here, Image_188 for
  // the first place and Image_1888 for the third. Code that changes a cost has to pick the right
  // one.
  UI_WIDGET(ccui_Image_18, ccui_second, costIcon(frame::boundIngot));
  UI_WIDGET(ccui_cost2, ccui_second, cost());
  UI_WIDGET(ccui_icon2_1, ccui_second, firstReward());
  UI_WIDGET(ccui_get2_1, ccui_second, amount(107));
  UI_WIDGET(ccui_icon2_2, ccui_second, secondReward());
  UI_WIDGET(ccui_get2_2, ccui_second, amount(168));

  UI_WIDGET(ccui_first, ccui_win, info(353));
  UI_SHADOWED(ccui_left_0_0, ccui_first, infoBar());
  UI_WIDGET(ccui_name1, ccui_first, playerName());
  UI_SHADOWED(ccui_Label_21, ccui_first, caption("获得：", 50));
  UI_SHADOWED(ccui_Label_21_0, ccui_first, caption("消耗：", 23));
  UI_WIDGET(ccui_Image_188, ccui_first, costIcon("areaWin_icon4.png"));
  UI_WIDGET(ccui_cost1, ccui_first, cost());
  UI_WIDGET(ccui_icon1_1, ccui_first, firstReward());
  UI_WIDGET(ccui_get1_1, ccui_first, amount(107));
  UI_WIDGET(ccui_icon1_2, ccui_first, secondReward());
  UI_WIDGET(ccui_get1_2, ccui_first, amount(168));

  UI_WIDGET(ccui_third, ccui_win, info(625));
  UI_WIDGET(ccui_left_0_0, ccui_third, infoBar());
  UI_WIDGET(ccui_name3, ccui_third, playerName());
  UI_WIDGET(ccui_Label_21, ccui_third, caption("获得：", 50));
  UI_WIDGET(ccui_Label_21_0, ccui_third, caption("消耗：", 23));
  UI_WIDGET(ccui_Image_1888, ccui_third, costIcon(frame::goldCoin));
  UI_WIDGET(ccui_cost3, ccui_third, cost());
  UI_WIDGET(ccui_icon3_1, ccui_third, firstReward());
  UI_WIDGET(ccui_get3_1, ccui_third, amount(107));
  UI_WIDGET(ccui_icon3_2, ccui_third, secondReward());
  UI_WIDGET(ccui_get3_2, ccui_third, amount(168));
};

}  // namespace ccs_ui
