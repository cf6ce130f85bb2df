/*
 * Builds a page on one panel, ccui_win, with the model area as a nested branch and the attribute,
 * cost and button rows as direct children. Several groups are laid out in advance but start
 * hidden: the blessing meter, its two hint lines, the second cost and the sentence about the pill.
 * Some of them share space with rows that show from the start, so turning a group on means showing
 * all its members and dealing with what already stands there. Private helpers keep the columns in
 * line, while the heights are given row by row.
 */
#pragma once

#include "ccs_ui/designs/appearance_parts.h"
#include "ccs_ui/designs/star_up_model_area.h"

namespace ccs_ui {

/// The hat star-up page with the blessing value, for the page layer of the hat window: the model area on the left, eight attributes
/// now and next on the right with the cost and the two buttons. The blessing meter, its rule and countdown, a second cost and the
/// hint where the spirit-beast pill is found start hidden.
class hatWin_win3_ExportJson final : public EagerLayout {
  static constexpr LabelDesign name(Literal text, float y) { return appearance::attributeName(text, 540, y); }
  // Starts at x 540 like the plain names and differs from them in its colour, percentCaption.
  static constexpr LabelDesign percentName(Literal text, float y) {
    return label(text, 18, appearance::percentCaption).at(540, y, anchor::left);
  }
  static constexpr ImageDesign nowField(float y) { return nineSlice(frame::valueField, 103, 22).at(681, y); }
  // Ten points narrower than nowField and centred 5 further right, so both end at 732.5 while this
  // one begins at 639.5 instead of 629.5.
  static constexpr ImageDesign percentField(float y) { return nineSlice(frame::valueField, 93, 22).at(686, y); }
  static constexpr ImageDesign nextField(float y) { return nineSlice(frame::valueField, 103, 22).at(823, y); }
  static constexpr LabelDesign now(float x, float y) { return appearance::nowValue("1000000", x, y); }
  static constexpr LabelDesign next(float x, float y) { return appearance::nextValue("1000000", x, y); }
  // Fixes the height at 14 for both halves of the countdown line, which keeps caption and time
  // level.
  static constexpr LabelDesign countdown(Literal text, float x) { return label(text, 18, colour::pureRed).at(x, 14, anchor::left); }

 public:
  UI_TOP(ccui_root, panel(890, 520));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(890, 520));
  UI_WIDGET(ccui_Image_5, ccui_win, image(frame::placeholder).at(285, 259));
  // The meter consists of four widgets that all start hidden: this frame, the blue bar,
  // ccui_number and the caption ccui_Label_18. They have no common panel, so each one has to be
  // shown by itself.
  UI_WIDGET(ccui_Image_92, ccui_win, image("com_barBg1.png").at(319, 59).hidden());
  // Anchored at its left edge, so the bar's left end stays at 153 when its width changes.
  UI_WIDGET(ccui_blueBar, ccui_win, image("com_blueBar.png").at(153, 59, anchor::left).hidden());

  // The model area
  UI_WIDGET(ccui_mainLayer, ccui_win, star_up::area(-5, 1));
  UI_WIDGET(ccui_lvPic, ccui_mainLayer, star_up::stepPicture(50, 399));
  // Given by its centre, (288, 288) in the area, which is (283, 289) on ccui_win after the offset
  // of (-5, 1).
  UI_WIDGET(ccui_modelLayer, ccui_mainLayer, star_up::modelLayer(100, 100).at(288, 288, anchor::centre));
  UI_WIDGET(ccui_leftArrow, ccui_mainLayer, star_up::mirroredLeftArrow(46, 282));
  UI_WIDGET(ccui_rightArrow, ccui_mainLayer, star_up::rightArrow(523, 282));
  UI_WIDGET(ccui_starLayer, ccui_mainLayer, star_up::starRow(29, 12));
  // This member is the bar behind the stars; the arrow between the value columns is ccui_Image6_1.
  // On the sister page hatWin_win2_ExportJson the name ccui_Image6_1_0 belongs to the arrow, so
  // code cannot be carried over by name.
  UI_WIDGET(ccui_Image6_1_0, ccui_starLayer, star_up::starBar(253, 29));
  // The stars are declared from ten down to one. The number passed to the helper must match the
  // one in the member's name.
  UI_WIDGET(ccui_star10, ccui_starLayer, star_up::star(10, 29));
  UI_WIDGET(ccui_star9, ccui_starLayer, star_up::star(9, 29));
  UI_WIDGET(ccui_star8, ccui_starLayer, star_up::star(8, 29));
  UI_WIDGET(ccui_star7, ccui_starLayer, star_up::star(7, 29));
  UI_WIDGET(ccui_star6, ccui_starLayer, star_up::star(6, 29));
  UI_WIDGET(ccui_star5, ccui_starLayer, star_up::star(5, 29));
  UI_WIDGET(ccui_star4, ccui_starLayer, star_up::star(4, 29));
  UI_WIDGET(ccui_star3, ccui_starLayer, star_up::star(3, 29));
  UI_WIDGET(ccui_star2, ccui_starLayer, star_up::star(2, 29));
  UI_WIDGET(ccui_star1, ccui_starLayer, star_up::star(1, 29));
  UI_WIDGET(ccui_CheckBox, ccui_starLayer, appearance::tickBox(56, 77));
  // The wear caption, in spite of a name like an attribute value; the auto-buy caption is
  // ccui_value8_7.
  UI_WIDGET(ccui_value8_7_0, ccui_starLayer, label("穿戴", 18, colour::body).at(101, 76));
  // Hidden as a whole: the three children have no mark of their own and appear with the overlay.
  UI_WIDGET(ccui_blackLayer, ccui_mainLayer, star_up::lockOverlay(189, 175).hidden());
  UI_WIDGET(ccui_Image_82, ccui_blackLayer, star_up::lockBackdrop(98, 83));
  // The lock picture has the same centre as the backdrop, (98, 83), which is (287, 258) in the
  // model area.
  UI_WIDGET(ccui_Image_82_0, ccui_blackLayer, star_up::lockPicture(98, 83));
  UI_WIDGET(ccui_textTips, ccui_blackLayer, star_up::lockText(101, 34));
  UI_WIDGET(ccui_onceLayer, ccui_mainLayer, panel(102, 102).at(125, 395, anchor::centre));
  // Lies on the centre of ccui_onceLayer, and both are children of the model area, so they follow
  // it when it moves.
  UI_WIDGET(ccui_onceBtn, ccui_mainLayer, appButton({"hatWin_bg2.png"}).at(125, 395));

  UI_WIDGET(ccui_Image_13, ccui_win, image(frame::placeholder).at(709, 263));
  UI_WIDGET(ccui_number, ccui_win, label("0/100", 14, colour::value).at(318, 59).hidden());
  UI_WIDGET(ccui_Label_18, ccui_win, label("祝福值：", 20, colour::columnHeading).at(92, 61).hidden());
  UI_WIDGET(ccui_helpBtn, ccui_win, appButton(look::help).at(508, 488));
  // The two hint panels overlap, at (38, 18) and (56, 18) with the same size, so they suit being
  // shown one at a time.
  UI_WIDGET(ccui_tipLayer1, ccui_win, panel(500, 30).at(38, 18).hidden());
  // Hidden in addition to its panel: the rule appears only after both this label and
  // ccui_tipLayer1 are shown. The countdown line needs only its panel.
  UI_WIDGET(ccui_tips1, ccui_tipLayer1, label("祝福值越高越容易升星，每天零点清空，前3阶不清空", 18, colour::body).at(249, 5).hidden());
  UI_WIDGET(ccui_tipLayer2, ccui_win, panel(500, 30).at(56, 18).hidden());
  UI_WIDGET(ccui_tips2, ccui_tipLayer2, countdown("祝福值清空倒计时：", 115));
  // The caption has nine full-width characters of size 18, about 162 points from 115, so it ends
  // near 277, just before the time at 279. A longer caption would run into the time.
  UI_WIDGET(ccui_time, ccui_tipLayer2, countdown("00:00:00", 279));
  UI_WIDGET(ccui_activeBtn, ccui_win, star_up::activateButton(285, 280));

  // The attributes now
  UI_WIDGET(ccui_battle, ccui_win, image(appearance::battleMark).at(590, 475));
  UI_WIDGET(ccui_fightingLayer, ccui_win, panel(200, 66).at(649, 479, anchor::left));
  // The heights step down unevenly, by 30, then 32 twice, then 31, so the number has to be the
  // same in the name, both fields and both values of a row.
  UI_WIDGET(ccui_Label1, ccui_win, name(appearance::hp, 390));
  UI_WIDGET(ccui_Image1, ccui_win, nowField(390));
  UI_WIDGET(ccui_value1, ccui_win, now(639, 390));
  UI_WIDGET(ccui_Label2, ccui_win, name(appearance::mp, 360));
  UI_WIDGET(ccui_Image2, ccui_win, nowField(360));
  UI_WIDGET(ccui_value2, ccui_win, now(639, 360));
  UI_WIDGET(ccui_Label3, ccui_win, name(appearance::attack, 328));
  UI_WIDGET(ccui_Image3, ccui_win, nowField(328));
  UI_WIDGET(ccui_value3, ccui_win, now(639, 328));
  UI_WIDGET(ccui_Label4, ccui_win, name(appearance::defence, 296));
  UI_WIDGET(ccui_Image4, ccui_win, nowField(296));
  UI_WIDGET(ccui_value4, ccui_win, now(639, 296));
  UI_WIDGET(ccui_Label5, ccui_win, name(appearance::magicDefence, 265));
  UI_WIDGET(ccui_Image5, ccui_win, nowField(265));
  UI_WIDGET(ccui_value5, ccui_win, now(639, 265));
  UI_WIDGET(ccui_Label6, ccui_win, name(appearance::extraDamage, 234));
  UI_WIDGET(ccui_Image6, ccui_win, nowField(234));
  UI_WIDGET(ccui_value6, ccui_win, now(639, 234));

  // The cost: the first item, and a second one that starts hidden
  UI_WIDGET(ccui_Label_124, ccui_win, label("消耗道具：", 18, colour::columnHeading).at(608, 134));
  UI_WIDGET(ccui_Image_125, ccui_win, nineSlice(appearance::costField, 150, 26).at(726, 133));
  // The second cost is this field with ccui_icon2 and ccui_cost2, to be shown together. It covers
  // 694 to 844 and the first one 651 to 801 at nearly the same height, so the two overlap unless
  // one is moved or hidden.
  UI_WIDGET(ccui_Image_125_0, ccui_win, nineSlice(appearance::costField, 150, 26).at(769, 141).hidden());
  // The first cost's icon names no picture, while the second one has the gold coin set.
  UI_WIDGET(ccui_icon1, ccui_win, emptyImage().at(666, 133));
  UI_WIDGET(ccui_icon2, ccui_win, image(frame::goldCoin).at(709, 140).hidden());
  UI_WIDGET(ccui_cost1, ccui_win, label("40/100", 18, colour::value).at(734, 133));
  UI_WIDGET(ccui_cost2, ccui_win, label("40/100", 18, colour::value).at(724, 141, anchor::left).hidden());
  // The left anchor makes 590 the caption's left edge, whatever its length.
  UI_WIDGET(ccui_value8_7, ccui_win, appearance::autoBuy(590, 92).anchored(anchor::left));
  UI_WIDGET(ccui_CheckBox2, ccui_win, appearance::tickBox(774, 91));
  UI_WIDGET(ccui_quickBtn, ccui_win, appButton(look::standard, "一键提升").at(628, 38));
  UI_WIDGET(ccui_upgradeBtn, ccui_win, appButton(look::second, "升星").at(789, 38));

  // The attributes next
  UI_WIDGET(ccui_Image1_0, ccui_win, nextField(390));
  UI_WIDGET(ccui_value1_1, ccui_win, next(781, 390));
  UI_WIDGET(ccui_Image2_0, ccui_win, nextField(360));
  UI_WIDGET(ccui_value2_1, ccui_win, next(780, 360));
  UI_WIDGET(ccui_Image3_0, ccui_win, nextField(328));
  UI_WIDGET(ccui_value3_1, ccui_win, next(781, 328));
  UI_WIDGET(ccui_Image4_0, ccui_win, nextField(296));
  UI_WIDGET(ccui_value4_1, ccui_win, next(781, 296));
  UI_WIDGET(ccui_Image5_0, ccui_win, nextField(265));
  UI_WIDGET(ccui_value5_1, ccui_win, next(781, 265));
  UI_WIDGET(ccui_Image6_0, ccui_win, nextField(234));
  UI_WIDGET(ccui_value6_1, ccui_win, next(781, 234));
  // At x 752 the arrow is exactly in the middle of the gap between the columns, from 732.5 to
  // 771.5.
  UI_WIDGET(ccui_Image6_1, ccui_win, image("com_arrow2.png").at(752, 276));
  // One sentence: the blanks leave the gap where the red place name stands.
  UI_WIDGET(ccui_Label_124_0, ccui_win, label("灵兽丹可通过完成                 获得", 18, colour::columnHeading).at(707, 102).hidden());
  // Centred on 762, so a longer name grows to both sides and can cover the words around the gap.
  // It has to be shown and hidden with ccui_Label_124_0, and at height 102 the pair runs into the
  // auto-buy row at 92.
  UI_WIDGET(ccui_text, ccui_win, label("VIP商城", 18, {255, 3, 3}).at(762, 102).hidden());
  UI_WIDGET(ccui_wayBtn, ccui_win, appButton(appearance::getWay).at(836, 132));
  UI_WIDGET(ccui_Image_88, ccui_win, emptyImage().at(293, 489));

  // The two percentage lines
  UI_WIDGET(ccui_Label7, ccui_win, percentName("生命百分比：", 203));
  UI_WIDGET(ccui_Image5_1, ccui_win, percentField(203));
  // Moved 7 points to the right of the plain values, to suit the field that begins 10 points
  // later.
  UI_WIDGET(ccui_value7, ccui_win, now(646, 203));
  UI_WIDGET(ccui_Label8, ccui_win, percentName("魔法百分比：", 172));
  UI_WIDGET(ccui_Image6_2, ccui_win, percentField(171));
  UI_WIDGET(ccui_value8, ccui_win, now(646, 172));
  // The next values of the percentages stand in full-width fields, in line with the six rows
  // above.
  UI_WIDGET(ccui_Image5_0_0, ccui_win, nextField(203));
  UI_WIDGET(ccui_value7_1, ccui_win, next(781, 203));
  UI_WIDGET(ccui_Image6_0_0, ccui_win, nextField(172));
  UI_WIDGET(ccui_value8_1, ccui_win, next(781, 172));
};

}  // namespace ccs_ui
