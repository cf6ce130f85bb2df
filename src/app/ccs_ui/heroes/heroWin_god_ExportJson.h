/*
 * Lays the page out as a slot layer on the left, the attribute column ccui_propNode on the right,
 * and the hero's name, level and model area between the slots. The column works as a table: the
 * helpers fix the x of a table column and take the y of a row, so a row is the set of widgets that
 * share one y. Some widgets that look like part of that column hang on ccui_win instead, and stay
 * behind when it is moved.
 */
#pragma once

#include "ccs_ui/designs/hero_parts.h"

namespace ccs_ui {

/// The hero's soul-casting page of the hero window: the ten equipment slots either side of the model area, and beside them eight
/// attributes with their increases and the essence that a level-up costs. Fills the 900 by 530 page area.
class heroWin_god_ExportJson final : public EagerLayout {
  static constexpr ImageDesign slotFrame(float x, float y) { return image(frame::itemSlot).at(x, y); }
  static constexpr ImageDesign valueBand(float y) { return hero::band(162, 25, -1, y); }
  static constexpr ImageDesign increaseBand(float y) { return hero::band(101, 25, 165, y); }
  static constexpr LabelDesign caption(Literal text, float y) { return hero::caption(text, 16).at(4, y, anchor::left); }
  // Values start at 86 and increases at 175, both anchored at the left. A value therefore has 89
  // units to grow to the right before it meets its increase.
  static constexpr LabelDesign value(Literal sample, float y) { return hero::value(sample, 16).at(86, y, anchor::left); }
  static constexpr LabelDesign increase(Literal sample, float y) { return label(sample, 16, hero::increase).at(175, y, anchor::left); }
  // Starts hidden, while the increase beside it is visible from the start, so the owner has to
  // show the arrow separately.
  static constexpr ImageDesign arrow(float x, float y) { return image("herogod_rightarrow.png").at(x, y).hidden(); }

 public:
  UI_TOP(ccui_root, panel(900, 530));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(900, 530));
  UI_WIDGET(ccui_leftBg, ccui_win, image("herogod_bg.png").at(450, 265));

  // The slot frames, then their pictures over them
  UI_WIDGET(ccui_mainLayer, ccui_win, panel(570, 480).at(9, 23));
  // The numbers don't run down the columns. From the top, the left column holds 801, 802, 805,
  // 806, 807 and the right one 803, 804, 809, 810, 808, so find a slot by its name, not by its
  // place in the list.
  UI_WIDGET(ccui_item801, ccui_mainLayer, slotFrame(52, 379));
  UI_WIDGET(ccui_item802, ccui_mainLayer, slotFrame(52, 305));
  UI_WIDGET(ccui_item805, ccui_mainLayer, slotFrame(52, 232));
  UI_WIDGET(ccui_item806, ccui_mainLayer, slotFrame(52, 158));
  UI_WIDGET(ccui_item807, ccui_mainLayer, slotFrame(52, 85));
  UI_WIDGET(ccui_item803, ccui_mainLayer, slotFrame(536, 379));
  UI_WIDGET(ccui_item804, ccui_mainLayer, slotFrame(536, 305));
  UI_WIDGET(ccui_item809, ccui_mainLayer, slotFrame(536, 232));
  UI_WIDGET(ccui_item810, ccui_mainLayer, slotFrame(536, 158));
  UI_WIDGET(ccui_item808, ccui_mainLayer, slotFrame(536, 85));
  // A picture's number is its frame's less 400: ccui_main401 lies on ccui_item801. The two are
  // siblings, so moving or hiding a frame leaves its picture as it was, and both need the same
  // change.
  UI_WIDGET(ccui_main401, ccui_mainLayer, image("heroWin_weapon.png").at(51, 379));
  UI_WIDGET(ccui_main402, ccui_mainLayer, image("heroWin_clothes.png").at(51, 305));
  UI_WIDGET(ccui_main405, ccui_mainLayer, image("heroWin_cuff.png").at(51, 231));
  UI_WIDGET(ccui_main406, ccui_mainLayer, image("heroWin_ring.png").at(51, 158));
  UI_WIDGET(ccui_main407, ccui_mainLayer, image("heroWin_belt.png").at(51, 85));
  UI_WIDGET(ccui_main409, ccui_mainLayer, image("heroWin_cuff.png").at(535, 232));
  UI_WIDGET(ccui_main403, ccui_mainLayer, image("heroWin_helmet.png").at(535, 379));
  UI_WIDGET(ccui_main404, ccui_mainLayer, image("heroWin_necklace.png").at(535, 305));
  UI_WIDGET(ccui_main410, ccui_mainLayer, image("heroWin_ring.png").at(535, 158));
  UI_WIDGET(ccui_main408, ccui_mainLayer, image("heroWin_shoes.png").at(535, 85));

  // The attributes, each with its increase, and the cost of a level-up
  UI_WIDGET(ccui_propNode, ccui_win, panel(270, 390).at(607, 17));
  // The rows stand at 369, 340, 312 and then every 28 down to 172. The bands for values and
  // increases are declared before the texts so that they lie under them; a new row needs its bands
  // up here too.
  UI_WIDGET(ccui_Image_1, ccui_propNode, valueBand(369));
  UI_WIDGET(ccui_Image_2, ccui_propNode, valueBand(340));
  UI_WIDGET(ccui_Image_3, ccui_propNode, valueBand(312));
  UI_WIDGET(ccui_Image_4, ccui_propNode, valueBand(284));
  UI_WIDGET(ccui_Image_5, ccui_propNode, valueBand(256));
  UI_WIDGET(ccui_Image_6, ccui_propNode, valueBand(228));
  UI_WIDGET(ccui_Image_7, ccui_propNode, valueBand(200));
  UI_WIDGET(ccui_Image_8, ccui_propNode, valueBand(172));
  UI_WIDGET(ccui_Image_1_0, ccui_propNode, increaseBand(369));
  UI_WIDGET(ccui_Image_2_0, ccui_propNode, increaseBand(340));
  UI_WIDGET(ccui_Image_3_0, ccui_propNode, increaseBand(312));
  UI_WIDGET(ccui_Image_4_0, ccui_propNode, increaseBand(284));
  UI_WIDGET(ccui_Image_5_0, ccui_propNode, increaseBand(256));
  UI_WIDGET(ccui_Image_6_0, ccui_propNode, increaseBand(228));
  UI_WIDGET(ccui_Image_7_0, ccui_propNode, increaseBand(200));
  UI_WIDGET(ccui_Image_8_0, ccui_propNode, increaseBand(172));
  UI_WIDGET(ccui_Label_1, ccui_propNode, caption("生 命 值：", 369));
  UI_WIDGET(ccui_Label_1_1, ccui_propNode, value("200", 369));
  UI_WIDGET(ccui_addLabel1, ccui_propNode, increase("215", 369));
  UI_WIDGET(ccui_Label_2, ccui_propNode, caption("魔 法 值：", 340));
  UI_WIDGET(ccui_Label_1_2, ccui_propNode, value("759", 340));
  UI_WIDGET(ccui_addLabel2, ccui_propNode, increase("100", 340));
  UI_WIDGET(ccui_Label_3, ccui_propNode, caption("物理攻击：", 312));
  UI_WIDGET(ccui_Label_1_3, ccui_propNode, value("281", 312));
  UI_WIDGET(ccui_addLabel3, ccui_propNode, increase("100", 312));
  UI_WIDGET(ccui_Label_4, ccui_propNode, caption("物理防御：", 284));
  UI_WIDGET(ccui_Label_1_4, ccui_propNode, value("100", 284));
  UI_WIDGET(ccui_addLabel4, ccui_propNode, increase("100", 284));
  UI_WIDGET(ccui_Label_5, ccui_propNode, caption("魔法防御：", 256));
  UI_WIDGET(ccui_Label_1_5, ccui_propNode, value("546", 256));
  UI_WIDGET(ccui_addLabel5, ccui_propNode, increase("100", 256));
  UI_WIDGET(ccui_Label_6, ccui_propNode, caption("伤害追加：", 228));
  UI_WIDGET(ccui_Label_1_6, ccui_propNode, value("215", 228));
  UI_WIDGET(ccui_addLabel6, ccui_propNode, increase("100", 228));
  UI_WIDGET(ccui_lvBtn, ccui_propNode, appButton(hero::action, "升级").at(131, 34));
  UI_WIDGET(ccui_itemName, ccui_propNode, label("铸魂精华：", 16, {219, 18, 255}).at(30, 109, anchor::left));
  // Stands 6 above its row, at 375 for the row at 369, and the others follow the same rule. There
  // are arrows for the first six rows but none for the rows at 200 and 172, so a loop over the
  // eight attributes must stop at six when it handles arrows.
  UI_WIDGET(ccui_arrow1, ccui_propNode, arrow(149, 375));
  UI_WIDGET(ccui_arrow2, ccui_propNode, arrow(150, 346));
  UI_WIDGET(ccui_arrow3, ccui_propNode, arrow(150, 318));
  UI_WIDGET(ccui_arrow4, ccui_propNode, arrow(150, 290));
  UI_WIDGET(ccui_arrow5, ccui_propNode, arrow(150, 262));
  UI_WIDGET(ccui_arrow6, ccui_propNode, arrow(150, 234));
  UI_WIDGET(ccui_Label_7, ccui_propNode, caption("魂     攻：", 200));
  UI_WIDGET(ccui_Label_1_7, ccui_propNode, value("112", 200));
  UI_WIDGET(ccui_Label_8, ccui_propNode, caption("魂     防：", 172));
  UI_WIDGET(ccui_Label_1_8, ccui_propNode, value("112", 172));
  UI_WIDGET(ccui_addLabel7, ccui_propNode, increase("100", 200));
  UI_WIDGET(ccui_addLabel8, ccui_propNode, increase("100", 172));
  // The cost line is shared between two parents. In ccui_win the caption starts at 607 + 30 = 637
  // and this count at 607 + 192 = 799, both at y 126. ccui_goodsLayer, a child of ccui_win, spans
  // x 722 to 792 and fills the gap, ending 7 before the count. Move them together. The red is
  // fixed by the design, not chosen by comparing the two numbers.
  UI_WIDGET(ccui_value_0_0, ccui_propNode, label("2/1", 16, colour::pureRed).at(192, 109, anchor::left));

  // The hero over the model area
  UI_WIDGET(ccui_carrer, ccui_win, image(hero::careerSample).at(236, 504));
  UI_WIDGET(ccui_lvLabel, ccui_win, label("37级", 16, colour::levelYellow).at(301, 461));
  UI_WIDGET(ccui_nameImg, ccui_win, image(hero::nameSample).at(302, 504));
  // Anchored at the middle of its bottom edge, so the model area spans x 186 to 416 and rises from
  // y 120 to 490; a change of size leaves its foot in place. Declared after ccui_mainLayer, it is
  // drawn over the slots where they meet.
  UI_WIDGET(ccui_peopleLayer, ccui_win, panel(230, 370).at(301, 120, anchor::bottom));

  UI_WIDGET(ccui_fightLayer, ccui_win, panel(200, 60).at(641, 444));
  UI_WIDGET(ccui_Image_91, ccui_win, image("herogod_goods1.png").at(838, 412));
  UI_WIDGET(ccui_Image_92, ccui_win, image("herogod_title1.png").at(705, 413));
  // Has the same x as the level-up button, which stands at 607 + 131 = 738 in ccui_win, but is not
  // a child of the column and has to be moved separately.
  UI_WIDGET(ccui_downArrow, ccui_win, image("herogod_downarrow.png").at(738, 231).hidden());
  UI_WIDGET(ccui_goodsLayer, ccui_win, panel(70, 70).at(722, 89));  // the essence, on the cost line
  UI_WIDGET(ccui_wayBtn, ccui_win, appButton(hero::getWay).at(846, 39));
};

}  // namespace ccs_ui
