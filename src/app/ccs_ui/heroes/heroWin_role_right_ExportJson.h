/*
 * Stacks the attribute lines at fixed coordinates counted from the column's lower left corner, so
 * y falls from row to row and turns negative under the edge. Small design helpers hold what the
 * rows share. Each row adds its band first and its captions and values after it, which keeps the
 * texts on top. The numbers written here are samples, to be replaced through the value members.
 * The level-up panels come last, over the grid, and use the same widget names, so the members can
 * hold only one of the two sets.
 */
#pragma once

#include "ccs_ui/designs/hero_parts.h"

namespace ccs_ui {

/// A hero's thirty attributes in a column 270 wide: eight main lines, three of them on bars, under them a grid of two attributes to
/// a row, and two hidden level-up panels. The last rows of the grid lie below the column's lower edge.
class heroWin_role_right_ExportJson final : public EagerLayout {
  // The band starts at the left edge, and y is its middle. The lines follow at steps of 29 to 31
  // points, so a height of 24 leaves a gap of 5 to 7: from 455 to 425 it is 6.
  static constexpr ImageDesign lineBand(float y) { return hero::band(270, 24, 0, y); }
  static constexpr ImageDesign barBack(float x, float y) { return image("heroWin_barBg.png").at(x, y); }
  /// Values stand by their left end; the captions, by their centre.
  static constexpr LabelDesign value(Literal sample, float x, float y) { return hero::value(sample, 16).at(x, y, anchor::left); }
  // Without an anchor the number is centred on x 171, over the bar, however many digits it has.
  static constexpr LabelDesign barValue(float y) { return hero::value("100", 14).at(171, y); }

  // The two level-up panels hold the same widgets; only the title bar stands higher in the taller one.
  static constexpr AppButtonDesign levelUp() { return appButton(look::second, "升级", 18, colour::captionRose).at(143, 37); }
  static constexpr ImageDesign getWay() { return image("com_ItemWay1.png").at(244, 36); }  // an image, not a button
  // Held by its right end: 200 wide up to 305, it begins at 105. The caption, five characters of
  // 18 points from x 3, ends near 93, and the count starts at 107, just inside the field.
  static constexpr ImageDesign stoneField() { return nineSlice(frame::valueField, 200, 22).at(305, 85, anchor::right); }
  static constexpr LabelDesign stoneCaption() { return label("英雄魂石：", 18, colour::body).at(3, 85, anchor::left); }
  static constexpr LabelDesign stoneCount() { return label("100", 18, colour::value).at(107, 85, anchor::left); }
  // 155 is the middle of the 310-wide level-up panels; the middle of the column itself is 135.
  static constexpr ImageDesign titleBar(float y) { return image("com_title1.png").at(155, y); }
  static constexpr ImageDesign titleWord(float y) { return image("heroWin_word2.png").at(155, y); }

 public:
  UI_TOP(ccui_root, panel(270, 470));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(270, 470));

  // The owner's title above the top edge, and the bar between the main lines and the grid
  UI_WIDGET(ccui_titlebg1, ccui_win, image("com_title1.png").at(155, 484).hidden());
  // Has no picture until one is set. It is hidden apart from its bar, so both have to be shown. At
  // 484 they stand 14 points above the column's top, where a holder that clips to the column would
  // cut them.
  UI_WIDGET(ccui_title, ccui_win, emptyImage().at(155, 484).hidden());
  UI_WIDGET(ccui_titlebg2, ccui_win, stretched("com_title1.png", 270, 30).at(135, 214));
  UI_WIDGET(ccui_title2, ccui_win, image("heroWin_word2.png").at(135, 214));
  UI_WIDGET(ccui_whyBtn, ccui_win, appButton(look::help).at(249, 214));

  // HP, MP and inner force, each on a bar
  UI_WIDGET(ccui_Image_38_0, ccui_win, lineBand(455));
  UI_WIDGET(ccui_redBarbg, ccui_win, barBack(171, 455));
  // Held by its left end, so a longer text grows to the right only; the two captions under it are
  // centred on 36 and would grow both ways.
  UI_WIDGET(ccui_Label_11_1, ccui_win, hero::caption("生命值：", 16).at(4, 455, anchor::left));
  UI_WIDGET(ccui_hpLabel, ccui_win, barValue(455));
  UI_WIDGET(ccui_Image_38_0_0_1, ccui_win, lineBand(425));
  UI_WIDGET(ccui_blueBarbg, ccui_win, barBack(171, 425));
  UI_WIDGET(ccui_Label_11_2, ccui_win, hero::smallCaption("魔法值：", 36, 425));
  UI_WIDGET(ccui_mpLabel, ccui_win, barValue(425));
  UI_WIDGET(ccui_Image_38_0_0_2, ccui_win, lineBand(394));
  UI_WIDGET(ccui_forceBarbg, ccui_win, barBack(170, 394));
  UI_WIDGET(ccui_Label_11_2_0, ccui_win, hero::smallCaption("内功值：", 36, 394));
  UI_WIDGET(ccui_forceLabel, ccui_win, barValue(394));

  // Attacks and defences. The band of the first is reached only through the window's children; the member names a later widget.
  UI_SHADOWED(ccui_Image_38_0_0, ccui_win, lineBand(364));
  UI_WIDGET(ccui_Label_11_2_3, ccui_win, hero::smallCaption("物理攻击：", 43, 364));
  UI_WIDGET(ccui_physicaA, ccui_win, value("100", 95, 364));
  UI_WIDGET(ccui_Image_38_1, ccui_win, lineBand(334));
  UI_WIDGET(ccui_Label_11_2_3_4, ccui_win, hero::smallCaption("魔法攻击：", 43, 334));
  UI_WIDGET(ccui_magicA, ccui_win, value("100", 94, 334));
  UI_WIDGET(ccui_Image_38, ccui_win, lineBand(305));
  UI_WIDGET(ccui_Label_11_2_3_5, ccui_win, hero::smallCaption("道术攻击：", 43, 305));
  // The caption reads Taoist attack, whatever the member's name suggests; the magic attack belongs
  // in `ccui_magicA`.
  UI_WIDGET(ccui_wizardA, ccui_win, value("100", 94, 305));
  UI_WIDGET(ccui_Image_38_2, ccui_win, lineBand(275));
  UI_WIDGET(ccui_Label_11_2_3_6, ccui_win, hero::smallCaption("物理防御：", 43, 275));
  UI_WIDGET(ccui_physicaD, ccui_win, value("100", 94, 275));
  UI_WIDGET(ccui_Image_38_3, ccui_win, lineBand(245));
  UI_WIDGET(ccui_Label_11_2_3_7, ccui_win, hero::smallCaption("魔法防御：", 43, 245));
  UI_WIDGET(ccui_magicD, ccui_win, value("100", 94, 245));

  // The grid, two attributes to a row
  UI_WIDGET(ccui_Image_38_0_1, ccui_win, hero::rowBand(184));
  // Captions are centred, so their x depends on their length: in the left half 27 for three
  // characters and 43 for five, which keeps the left ends nearly in line. The value follows at
  // about 59 or 89. A caption of another length needs both numbers changed.
  UI_WIDGET(ccui_Label_11_2_3_4_5, ccui_win, hero::smallCaption("幸运：", 27, 184));
  UI_WIDGET(ccui_luck, ccui_win, value("100", 59, 184));
  UI_WIDGET(ccui_Label_11_2_3_4_5_6, ccui_win, hero::smallCaption("诅咒：", 166, 184));
  UI_WIDGET(ccui_curse, ccui_win, value("100", 198, 184));

  UI_WIDGET(ccui_Image_38_1_2, ccui_win, hero::rowBand(156));
  UI_WIDGET(ccui_Label_11_2_3_5_6, ccui_win, hero::smallCaption("准确：", 27, 156));
  UI_WIDGET(ccui_exact, ccui_win, value("100", 59, 156));
  UI_WIDGET(ccui_Label_11_2_3_5_6_7, ccui_win, hero::smallCaption("敏捷：", 166, 156));
  UI_WIDGET(ccui_quick, ccui_win, value("100", 198, 156));

  UI_WIDGET(ccui_Image_38_4, ccui_win, hero::rowBand(128));
  UI_WIDGET(ccui_Label_11_2_3_6_7, ccui_win, hero::smallCaption("暴击：", 27, 128));
  UI_WIDGET(ccui_crit, ccui_win, value("100", 59, 128));
  UI_WIDGET(ccui_Label_11_2_3_6_7_8, ccui_win, hero::smallCaption("暴伤：", 166, 128));
  UI_WIDGET(ccui_critDamge, ccui_win, value("100", 198, 128));

  UI_WIDGET(ccui_Image_38_2_3, ccui_win, hero::rowBand(99));
  UI_WIDGET(ccui_Label_11_2_3_7_8, ccui_win, hero::smallCaption("神圣：", 27, 99));
  UI_WIDGET(ccui_holy, ccui_win, value("100", 59, 99));
  UI_WIDGET(ccui_Label_11_2_3_7_8_0_0, ccui_win, hero::smallCaption("魔圣：", 166, 99));
  UI_WIDGET(ccui_holy_boss, ccui_win, value("0", 199, 99));

  UI_WIDGET(ccui_Image_38_2_3_0_0_1, ccui_win, hero::rowBand(71));
  UI_WIDGET(ccui_Label_11_2_3_7_8_0_0_1, ccui_win, hero::smallCaption("魔盾：", 27, 71));
  UI_WIDGET(ccui_shield, ccui_win, value("0", 60, 71));
  UI_WIDGET(ccui_Label_11_2_3_7_8_9, ccui_win, hero::smallCaption("PK值：", 167, 71));
  UI_WIDGET(ccui_pkNum, ccui_win, value("100", 197, 71));

  UI_WIDGET(ccui_Image_38_2_3_4_0, ccui_win, hero::rowBand(44));
  UI_WIDGET(ccui_Label_11_2_3_7_8_9_0, ccui_win, hero::smallCaption("韧性：", 27, 44));
  UI_WIDGET(ccui_tenacityNum, ccui_win, value("100", 59, 44));
  UI_WIDGET(ccui_Label_11_2_3_7_8_0, ccui_win, hero::smallCaption("抗人麻痹：", 181, 44));
  // Resistance to paralysis by people; `ccui_unlull2` in the next row is the one against monsters.
  UI_WIDGET(ccui_unlull, ccui_win, value("0", 231, 44));

  UI_WIDGET(ccui_Image_38_2_3_0_1, ccui_win, hero::rowBand(18));
  UI_WIDGET(ccui_Label_11_2_3_7_8_0_1, ccui_win, hero::smallCaption("抗怪麻痹：", 43, 18));
  UI_WIDGET(ccui_unlull2, ccui_win, value("0", 89, 18));
  UI_WIDGET(ccui_Label_11_2_3_7_8_0_0_2, ccui_win, hero::smallCaption("伤害追加：", 181, 18));
  // The caption reads added damage: an attribute like the others, not a skill.
  UI_WIDGET(ccui_skill, ccui_win, value("0", 231, 18));

  // The last three rows lie below the column
  UI_WIDGET(ccui_Image_38_2_3_0_1_0, ccui_win, hero::rowBand(-7));
  UI_WIDGET(ccui_Label_11_2_3_7_8_0_1_0, ccui_win, hero::smallCaption("官威：", 27, -7));
  // Not a paralysis value in spite of its name: the caption reads official prestige.
  UI_WIDGET(ccui_unlull2_0, ccui_win, value("0", 59, -7));
  UI_WIDGET(ccui_Label_11_2_3_7_8_0_2, ccui_win, hero::smallCaption("魂魄攻击：", 181, -7));
  UI_WIDGET(ccui_soul_attack, ccui_win, value("0", 231, -7));

  UI_WIDGET(ccui_Image_38_2_3_0_1_1, ccui_win, hero::rowBand(-36));
  UI_WIDGET(ccui_Label_11_2_3_7_8_0_1_1, ccui_win, hero::smallCaption("魂魄防御：", 43, -36));
  UI_WIDGET(ccui_soul_defend, ccui_win, value("0", 89, -36));
  UI_WIDGET(ccui_Label_11_2_3_7_8_0_2_0, ccui_win, hero::smallCaption("神龙攻击：", 181, -36));
  UI_WIDGET(ccui_dragonSoul_attack, ccui_win, value("0", 230, -36));

  UI_WIDGET(ccui_Image_38_2_3_0_1_1_0, ccui_win, hero::rowBand(-61));
  UI_WIDGET(ccui_Label_11_2_3_7_8_0_1_1_0, ccui_win, hero::smallCaption("神龙防御：", 43, -61));
  UI_WIDGET(ccui_dragonSoul_defend, ccui_win, value("0", 89, -61));
  UI_WIDGET(ccui_Label_11_2_3_7_8_0_1_1_0_0, ccui_win, hero::smallCaption("神龙抵抗：", 181, -61));
  UI_WIDGET(ccui_dragonSoul_dikang, ccui_win, value("0", 232, -61));

  // The lowest row, centred 87 points under the column's edge. A scroll area or background sized
  // by the root's 470 points would leave it out.
  UI_WIDGET(ccui_Image_38_2_3_0_1_1_0_1, ccui_win, hero::rowBand(-87));
  UI_WIDGET(ccui_Label_11_2_3_7_8_0_1_1_0_1, ccui_win, hero::smallCaption("暗黑攻击：", 43, -87));
  UI_WIDGET(ccui_black_attack, ccui_win, value("0", 89, -87));
  UI_WIDGET(ccui_Label_11_2_3_7_8_0_1_1_0_0_0, ccui_win, hero::smallCaption("暗黑防御：", 181, -87));
  UI_WIDGET(ccui_black_defend, ccui_win, value("0", 232, -87));

  // The shorter level-up panel. Its widgets are reached through its children: the members name those of the taller one.
  UI_WIDGET(ccui_lvLayer1, ccui_win, panel(310, 200).at(0, 32).hidden());
  // A handler or text set through `ccui_lvBtn` or `ccui_value` reaches the taller panel alone; the
  // widgets of this one have to be looked up from `ccui_lvLayer1`.
  UI_SHADOWED(ccui_lvBtn, ccui_lvLayer1, levelUp());
  UI_SHADOWED(ccui_way, ccui_lvLayer1, getWay());
  UI_SHADOWED(ccui_Image_38_0_0, ccui_lvLayer1, stoneField());
  UI_SHADOWED(ccui_property, ccui_lvLayer1, stoneCaption());
  UI_SHADOWED(ccui_value, ccui_lvLayer1, stoneCount());
  // 131 counts from a panel that is itself raised by 32, so the bar comes to 163 in the column,
  // against 213 for the taller panel's.
  UI_SHADOWED(ccui_titlebg2_0, ccui_lvLayer1, titleBar(131));
  UI_SHADOWED(ccui_title2_0, ccui_lvLayer1, titleWord(131));

  // Covers nearly the same area as the shorter panel, 0 to 230 against 32 to 232, so the two are
  // alternatives: shown together, this one would draw over the other. Both also lie over the grid
  // rows from 184 down to 44.
  UI_WIDGET(ccui_lvLayer2, ccui_win, panel(310, 230).hidden());
  UI_WIDGET(ccui_lvBtn, ccui_lvLayer2, levelUp());
  UI_WIDGET(ccui_way, ccui_lvLayer2, getWay());
  // Three widgets of this class bear this name: the band of the physical attack line and the stone
  // field of each panel. The member is this one, so a search by name has to start from the right
  // parent.
  UI_WIDGET(ccui_Image_38_0_0, ccui_lvLayer2, stoneField());
  UI_WIDGET(ccui_property, ccui_lvLayer2, stoneCaption());
  UI_WIDGET(ccui_value, ccui_lvLayer2, stoneCount());
  UI_WIDGET(ccui_titlebg2_0, ccui_lvLayer2, titleBar(213));
  UI_WIDGET(ccui_title2_0, ccui_lvLayer2, titleWord(213));
  // Found in this panel only, in the room between the stone field at 85 and the higher title at
  // 213.
  UI_WIDGET(ccui_Image_37, ccui_lvLayer2, image("heroWin_sellBg.png").at(154, 153));
};

}  // namespace ccs_ui
