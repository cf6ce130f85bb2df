/*
 * Builds an 890 by 520 page whose parts are direct children of ccui_win, except for the three lock
 * parts inside ccui_blackLayer. Private constexpr helpers hold what repeated rows have in common,
 * so the table gives only a height for an attribute row and only an x for a skill. Two vertical
 * axes tie the page together: x 340 for the look's name and square, and x 710 for the heading
 * bars, the middle skill and the upgrade button.
 */
#pragma once

#include "ccs_ui/designs/appearance_parts.h"
#include "ccs_ui/designs/star_up_model_area.h"

namespace ccs_ui {

/// The wing transform page, for the second tab of the wings window: a column for the stage cells on the left, the chosen look's
/// square with its name, step mark and lock overlay in the middle, and on the right the combat power, six attributes, three skills
/// that open at step 3, the cost, the auto-buy check box and the button "升星".
class WingWin_win2_ExportJson final : public EagerLayout {
  static constexpr LabelDesign name(Literal text, float y) { return appearance::attributeName(text, 565, y); }
  // Centred at 760 and 200 wide, the field runs from 660 to 860.
  static constexpr ImageDesign field(float y) { return nineSlice(frame::propertyField, 200, 22).at(760, y); }
  // Its x of 666 is 6 points inside the field's left edge. The order z(1) puts the number above
  // siblings of order 0, so the field cannot cover it.
  static constexpr LabelDesign value(float y) { return appearance::nowValue("999999", 666, y).z(1); }
  static constexpr ImageDesign skill(float x) { return image("com_item5.png").at(x, 172); }
  // The step is part of the fixed text, so the three skills cannot differ in it without a further
  // parameter.
  static constexpr LabelDesign opensAtStep3(float x) { return label("3阶开启", 16, colour::greenValue).at(x, 132); }
  static constexpr ImageDesign headingBar(float y) { return stretched("WingWin_bag1.png", 300, 30).at(710, y); }

 public:
  UI_TOP(ccui_root, panel(890, 520));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(890, 520));
  UI_WIDGET(ccui_bg1, ccui_win, image("com_106_btn1.png").at(445, 260));

  // The stage column between its arrows, which are pictures
  UI_WIDGET(ccui_up, ccui_win, image("com_arrow1.png").at(87, 501));
  // The up arrow's picture, mirrored top to bottom. At 501 and 19 the arrows lie one point beyond
  // the ends of the column, which runs from 20 to 500.
  UI_WIDGET(ccui_down, ccui_win, image("com_arrow1.png").flippedY().at(87, 19));
  UI_WIDGET(ccui_chooseLayer, ccui_win, panel(95, 480).at(40, 20));

  // The look's square
  UI_WIDGET(ccui_name, ccui_win, label("Text Label", 22, colour::lightGold).at(340, 420));
  // Corner (240, 170) and size 200 by 200 put the middle at (340, 270), straight below the name.
  UI_WIDGET(ccui_Layer2, ccui_win, panel(200, 200).at(240, 170));
  UI_WIDGET(ccui_whyBtn, ccui_win, appButton(look::help).at(412, 420).hidden());
  // The box is 30 wide, so it ends at 276 + 15 = 291, and the left-anchored caption begins 6
  // points further on, at 297.
  UI_WIDGET(ccui_CheckBox, ccui_win, checkBox(look::tick).nineSliced(30, 30).at(276, 135));
  UI_WIDGET(ccui_Label_12, ccui_win, label("是否显示幻化", 20, colour::body).at(297, 135, anchor::left));
  UI_WIDGET(ccui_Label_12_0, ccui_win, label("提示：翅膀升到二阶，可解锁该翅膀的幻化", 18, colour::greenValue).at(150, 25, anchor::left));

  // The attributes
  UI_WIDGET(ccui_Image1_1, ccui_win, field(395));
  UI_WIDGET(ccui_Image2_1, ccui_win, field(367));
  UI_WIDGET(ccui_Image3_1, ccui_win, field(339));
  UI_WIDGET(ccui_Image4_1, ccui_win, field(311));
  UI_WIDGET(ccui_Image5_1, ccui_win, field(283));
  UI_WIDGET(ccui_Image6_1, ccui_win, field(255));
  UI_WIDGET(ccui_Label1, ccui_win, name(appearance::hp, 395));
  UI_WIDGET(ccui_Label2, ccui_win, name(appearance::mp, 367));
  UI_WIDGET(ccui_Label3, ccui_win, name(appearance::attack, 339));
  UI_WIDGET(ccui_Label4, ccui_win, name(appearance::defence, 311));
  UI_WIDGET(ccui_Label5, ccui_win, name(appearance::magicDefence, 283));
  UI_WIDGET(ccui_Label6, ccui_win, name(appearance::extraDamage, 255));
  UI_WIDGET(ccui_value1, ccui_win, value(395));
  UI_WIDGET(ccui_value2, ccui_win, value(367));
  UI_WIDGET(ccui_value3, ccui_win, value(339));
  UI_WIDGET(ccui_value4, ccui_win, value(311));
  UI_WIDGET(ccui_value5, ccui_win, value(283));
  UI_WIDGET(ccui_value6, ccui_win, value(255));

  // The skills and the cost
  UI_WIDGET(ccui_skill1, ccui_win, skill(640));
  UI_WIDGET(ccui_skill2, ccui_win, skill(710));
  UI_WIDGET(ccui_skill3, ccui_win, skill(780));
  UI_WIDGET(ccui_text1, ccui_win, opensAtStep3(640));
  UI_WIDGET(ccui_text2, ccui_win, opensAtStep3(710));
  UI_WIDGET(ccui_text3, ccui_win, opensAtStep3(780));
  // The field runs from 647 to 797, so the coin at 658 lies inside its left end and the amount
  // stands in its middle.
  UI_WIDGET(ccui_Image100_0, ccui_win, nineSlice(frame::amountField, 150, 26).at(722, 100));
  UI_WIDGET(ccui_Image99_0, ccui_win, image(frame::goldCoin).at(658, 100));
  UI_WIDGET(ccui_cost, ccui_win, label("40/75", 18, colour::columnHeading).at(722, 100));
  UI_WIDGET(ccui_Label97, ccui_win, label("消耗：", 20, colour::columnHeading).at(605, 100));
  UI_WIDGET(ccui_upgradeBtn, ccui_win, appButton(look::second, "升星").at(710, 28));

  // Repeats the corner of ccui_Layer2, which lays the backdrop's (100, 100) on the square's
  // middle, (340, 270). The two corners have to change together.
  UI_WIDGET(ccui_blackLayer, ccui_win, star_up::lockOverlay(240, 170));
  UI_WIDGET(ccui_Image_8, ccui_blackLayer, star_up::lockBackdrop(100, 100));
  UI_WIDGET(ccui_Image_8_0, ccui_blackLayer, star_up::lockPicture(100, 118));
  UI_WIDGET(ccui_textTips, ccui_blackLayer, star_up::lockText(100, 45));
  UI_WIDGET(ccui_wayBtn, ccui_win, appButton(appearance::getWay).at(840, 100));
  UI_WIDGET(ccui_lvPic, ccui_win, star_up::stepPicture(470, 390));

  // The combat power and the heading bars
  UI_WIDGET(ccui_Image_7, ccui_win, image("wingWin_battleBg.png").at(710, 480));
  UI_WIDGET(ccui_battle, ccui_win, image("wingWin_battle.png").at(650, 480));
  // The bar covers 417 to 447 and the first field ends at 406, which leaves 11 points. The second
  // bar keeps the same gap under the last field: 244 against 233.
  UI_WIDGET(ccui_Image_7_0, ccui_win, headingBar(432));
  UI_WIDGET(ccui_Image_7_0_1, ccui_win, image("wingWin_word2.png").at(710, 432));
  UI_WIDGET(ccui_Image_7_0_2, ccui_win, headingBar(218));
  UI_WIDGET(ccui_Image_7_0_1_2, ccui_win, image("wingWin_word3.png").at(710, 218));
  UI_WIDGET(ccui_Label98_0, ccui_win, appearance::autoBuy(690, 64));
  UI_WIDGET(ccui_CheckBox2, ccui_win, appearance::tickBox(795, 64));
  UI_WIDGET(ccui_oneLayer, ccui_win, panel(102, 102).at(192, 440, anchor::centre));
  // Has the same centre as the 102 by 102 ccui_oneLayer.
  UI_WIDGET(ccui_onceBtn, ccui_win, appButton({"WingWin_bag2.png", "WingWin_bag2.png", "WingWin_bag2.png"}).at(192, 440));
};

}  // namespace ccs_ui
