/*
 * Sets out an 890 by 520 page as a table of rows, in which a UI_WIDGET row gives a member, its
 * parent and a design with its look and place. Two branches hang from ccui_win: the attribute and
 * cost rows are its direct children, while model, stars and arrows belong to ccui_mainLayer, with
 * the lock parts one level deeper in ccui_blackLayer. A position counts from the parent's lower
 * left corner, so moving a panel moves its branch and nothing else. Parents are declared before
 * the rows that name them.
 */
#pragma once

#include "ccs_ui/designs/star_up_attributes.h"
#include "ccs_ui/designs/star_up_model_area.h"

namespace ccs_ui {

/// The wing star-up page, for the page layer of the wings window: the model area with the wings' name, step picture, ten stars and
/// the wear check box on the left; the combat power, six attributes now and next, the cost, the auto-buy check box and the buttons
/// "一键提升" and "升星" on the right.
class WingWin_win1_ExportJson final : public design::StarUpAttributes {
  // The stars lie in the model area itself, their row 29 points in from its left edge.
  static constexpr ImageDesign star(int number) { return star_up::star(number, 40, 29); }

 public:
  UI_TOP(ccui_root, panel(890, 520));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(890, 520));
  // No picture is named, so this row settles only the place; ccui_bg3 does the same for the right
  // half.
  UI_WIDGET(ccui_bg2, ccui_win, emptyImage().at(281, 256));
  // The bar lies on ccui_win although the stars lie on ccui_mainLayer. That panel stands at (-4,
  // -4), so the stars' height of 40 comes to 36 here, which is the height of the bar. Moving one
  // without the other pulls them apart.
  UI_WIDGET(ccui_bg1_0, ccui_win, star_up::starBar(278, 36));
  UI_WIDGET(ccui_helpBtn, ccui_win, pushButton(look::help).at(502, 484));
  UI_WIDGET(ccui_bg3, ccui_win, emptyImage().at(709, 253));

  // The combat power and the attributes now
  UI_WIDGET(ccui_battle, ccui_win, image(appearance::battleMark).at(590, 475));
  // With anchor::left the panel runs from x 649 to 849 and has its middle at 475, level with the
  // combat power mark.
  UI_WIDGET(ccui_fightingLayer, ccui_win, panel(200, 66).at(649, 475, anchor::left));
  // Six rows go down in steps of 32, from 420 to 260. The position is given by the height alone,
  // so moving a row means changing the same number in five places: both fields, the name and both
  // values.
  UI_WIDGET(ccui_Image1, ccui_win, nowField(420));
  UI_WIDGET(ccui_Image2, ccui_win, nowField(388));
  UI_WIDGET(ccui_Image3, ccui_win, nowField(356));
  UI_WIDGET(ccui_Image4, ccui_win, nowField(324));
  UI_WIDGET(ccui_Image5, ccui_win, nowField(292));
  UI_WIDGET(ccui_Image6, ccui_win, nowField(260));
  UI_WIDGET(ccui_Label1, ccui_win, name(appearance::hp, 420));
  UI_WIDGET(ccui_Label2, ccui_win, name(appearance::mp, 388));
  UI_WIDGET(ccui_Label3, ccui_win, name(appearance::attack, 356));
  UI_WIDGET(ccui_Label4, ccui_win, name(appearance::defence, 324));
  UI_WIDGET(ccui_Label5, ccui_win, name(appearance::magicDefence, 292));
  UI_WIDGET(ccui_Label6, ccui_win, name(appearance::extraDamage, 260));
  UI_WIDGET(ccui_value1, ccui_win, now(420));
  UI_WIDGET(ccui_value2, ccui_win, now(388));
  UI_WIDGET(ccui_value3, ccui_win, now(356));
  UI_WIDGET(ccui_value4, ccui_win, now(324));
  UI_WIDGET(ccui_value5, ccui_win, now(292));
  UI_WIDGET(ccui_value6, ccui_win, now(260));

  // The cost, the auto-buy row and the buttons
  UI_WIDGET(ccui_Label98, ccui_win, appearance::autoBuy(700, 120));
  // Placed by its centre, the field runs from 654 to 804, with the coin at 665 and the amount at
  // 737 inside it.
  UI_WIDGET(ccui_Image100, ccui_win, nineSlice(frame::amountField, 150, 26).at(729, 180));
  UI_WIDGET(ccui_Image99, ccui_win, image(frame::goldCoin).at(665, 180));
  UI_WIDGET(ccui_cost1, ccui_win, label("40/75", 18, colour::value).at(737, 180));
  UI_WIDGET(ccui_Label97, ccui_win, label("消耗道具：", 18, colour::columnHeading).at(597, 180));
  UI_WIDGET(ccui_CheckBox2, ccui_win, appearance::tickBox(805, 120));
  UI_WIDGET(ccui_upgradeBtn, ccui_win, pushButton(look::second, "升星").at(778, 50));
  UI_WIDGET(ccui_quickBtn, ccui_win, pushButton(look::standard, "一键提升").at(631, 50));

  // The model area
  UI_WIDGET(ccui_mainLayer, ccui_win, star_up::area(-4, -4));
  // Corner (103, 145) and size 360 by 350 put the middle at (283, 320). The two arrows stand at
  // equal distances from it, 234 points to each side.
  UI_WIDGET(ccui_modelLayer, ccui_mainLayer, star_up::modelLayer(360, 350).at(103, 145));
  UI_WIDGET(ccui_lvPic, ccui_mainLayer, star_up::stepPicture(64, 461));
  UI_WIDGET(ccui_star1, ccui_mainLayer, star(1));
  UI_WIDGET(ccui_star2, ccui_mainLayer, star(2));
  UI_WIDGET(ccui_star3, ccui_mainLayer, star(3));
  UI_WIDGET(ccui_star4, ccui_mainLayer, star(4));
  UI_WIDGET(ccui_star5, ccui_mainLayer, star(5));
  UI_WIDGET(ccui_star6, ccui_mainLayer, star(6));
  UI_WIDGET(ccui_star7, ccui_mainLayer, star(7));
  UI_WIDGET(ccui_star8, ccui_mainLayer, star(8));
  UI_WIDGET(ccui_star9, ccui_mainLayer, star(9));
  UI_WIDGET(ccui_star10, ccui_mainLayer, star(10));
  UI_WIDGET(ccui_Label99, ccui_mainLayer, label("穿戴", 22, colour::columnHeading).at(145, 95));
  UI_WIDGET(ccui_CheckBox, ccui_mainLayer, appearance::tickBox(97, 95));
  UI_WIDGET(ccui_rightArrow, ccui_mainLayer, pushButton(look::pageArrow).at(517, 320));
  UI_WIDGET(ccui_leftArrow, ccui_mainLayer, pushButton(look::pageArrow).rotated(180).at(49, 320));
  UI_WIDGET(ccui_name, ccui_mainLayer, label("翅膀名字", 24, colour::lightGold).at(285, 485));
  // The corner (183, 220) plus the backdrop's (100, 100) gives (283, 320), the middle of the model
  // layer.
  UI_WIDGET(ccui_blackLayer, ccui_mainLayer, star_up::lockOverlay(183, 220));
  // Of the three lock parts only the backdrop starts hidden, so it has to be shown separately from
  // the overlay.
  UI_WIDGET(ccui_Image_8, ccui_blackLayer, star_up::lockBackdrop(100, 100).hidden());
  UI_WIDGET(ccui_Image_8_0, ccui_blackLayer, star_up::lockPicture(100, 118));
  UI_WIDGET(ccui_textTips, ccui_blackLayer, star_up::lockText(100, 45));
  UI_WIDGET(ccui_oneLayer, ccui_mainLayer, panel(102, 102).at(150, 440, anchor::centre));
  // Shares its centre with ccui_oneLayer, so both have to move together.
  UI_WIDGET(ccui_onceBtn, ccui_mainLayer, pushButton({"WingWin_bag.png", "WingWin_bag.png", "WingWin_bag.png"}).at(150, 440));

  // A child of ccui_win, not of the model area: (279, 316) is the model's middle (283, 320) less
  // the area's offset of 4 each way.
  UI_WIDGET(ccui_activeBtn, ccui_win, pushButton(look::activate).at(279, 316));

  // The attributes next
  UI_WIDGET(ccui_Image1_0, ccui_win, nextField(420));
  UI_WIDGET(ccui_Image2_0, ccui_win, nextField(388));
  UI_WIDGET(ccui_Image3_0, ccui_win, nextField(356));
  UI_WIDGET(ccui_Image4_0, ccui_win, nextField(324));
  UI_WIDGET(ccui_Image5_0, ccui_win, nextField(292));
  UI_WIDGET(ccui_Image6_0, ccui_win, nextField(260));
  UI_WIDGET(ccui_value1_1, ccui_win, next(420));
  UI_WIDGET(ccui_value2_1, ccui_win, next(388));
  UI_WIDGET(ccui_value3_1, ccui_win, next(356));
  UI_WIDGET(ccui_value4_1, ccui_win, next(324));
  UI_WIDGET(ccui_value5_1, ccui_win, next(292));
  UI_WIDGET(ccui_value6_1, ccui_win, next(260));
  // Halfway down the six rows: (420 + 260) / 2 = 340.
  UI_WIDGET(ccui_Image_7, ccui_win, image("com_arrow2.png").at(749, 340));
  UI_WIDGET(ccui_wayBtn, ccui_win, pushButton(appearance::getWay).at(844, 180));
};

}  // namespace ccs_ui
