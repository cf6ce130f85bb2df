/*
 * Lays out the mount star-up page as a fixed tree of widgets: the model area is a layer with its
 * own coordinates, while the attributes, costs and buttons hang directly on the window. Small
 * helpers fix the columns, so an attribute row is mostly described by its height. Several groups
 * start hidden, some behind one parent and others piece by piece, and code that shows a group has
 * to reach each hidden piece.
 */
#pragma once

#include "ccs_ui/designs/appearance_parts.h"
#include "ccs_ui/designs/star_up_model_area.h"

namespace ccs_ui {

/// The mount star-up page, for the page layer of the mount window: the model area with the mount's name, the ride check box, its
/// speed and ten stars on the left; six attributes now and next, the cost and the two buttons on the right. The blessing meter, its
/// rule and countdown, a second cost and the hint where the spirit-beast pill is found start hidden.
class horseWin_main1_ExportJson final : public EagerLayout {
  static constexpr LabelDesign name(Literal text, float y) { return appearance::attributeName(text, 540, y); }
  // The fields are 103 wide, so this column ends at 732.5 and the next one starts at 771.5. The
  // arrow ccui_Image6_1 at 752 stands exactly in the middle of that gap.
  static constexpr ImageDesign nowField(float y) { return nineSlice(frame::valueField, 103, 22).at(681, y); }
  static constexpr ImageDesign nextField(float y) { return nineSlice(frame::valueField, 103, 22).at(823, y); }
  static constexpr LabelDesign now(float y) { return appearance::nowValue("1000000", 639, y); }
  // Takes x, unlike now(), because the second row stands at 780 and the others at 781.
  static constexpr LabelDesign next(float x, float y) { return appearance::nextValue("1000000", x, y); }
  // Both parts are anchored left so that they read as one line. The heading's nine characters of
  // 18 points are about 162 wide, so from 115 they end near 277, and the time begins at 279.
  static constexpr LabelDesign countdown(Literal text, float x) { return label(text, 18, colour::pureRed).at(x, 14, anchor::left); }
  // The stars lie in the model area itself, their row 33 points in from the left.
  static constexpr ImageDesign star(int number) { return star_up::star(number, 46, 33); }

 public:
  UI_TOP(ccui_root, panel(890, 520));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(890, 520));
  // Has no picture when built; like ccui_Image_13 on the right side, it shows nothing until it is
  // given one.
  UI_WIDGET(ccui_Image_5, ccui_win, emptyImage().at(285, 259));
  // The blessing meter has no holder of its own. This background, ccui_blueBar, ccui_number and
  // ccui_Label_18 are hidden one by one and must be switched together.
  UI_WIDGET(ccui_Image_92, ccui_win, image("com_barBg1.png").at(319, 59).hidden());
  // Anchored at its left end, so a change of width moves the right end and the bar fills from the
  // left.
  UI_WIDGET(ccui_blueBar, ccui_win, image("com_blueBar.png").at(153, 59, anchor::left).hidden());

  // The model area
  UI_WIDGET(ccui_mainLayer, ccui_win, star_up::area(-5, 1));
  UI_WIDGET(ccui_lvPic, ccui_mainLayer, star_up::stepPicture(44, 417));
  UI_WIDGET(ccui_name, ccui_mainLayer, label("神龙魔龙", 22, colour::lightGold).at(293, 492));
  UI_WIDGET(ccui_modelLayer, ccui_mainLayer, star_up::modelLayer(100, 100).at(297, 288, anchor::centre));
  // Mirrors the picture of the right arrow. The two stand at 46 and 523, so their middle is 284.5,
  // in line with the activate button at 285.
  UI_WIDGET(ccui_leftArrow, ccui_mainLayer, pushButton(look::pageArrow).flippedX().at(46, 282));
  UI_WIDGET(ccui_rightArrow, ccui_mainLayer, pushButton(look::pageArrow).at(523, 282));
  UI_WIDGET(ccui_CheckBox1, ccui_mainLayer, appearance::tickBox(99, 89));
  UI_WIDGET(ccui_Image6_1_0, ccui_mainLayer, star_up::starBar(286, 45));
  // The stars differ by number alone; star() fixes the height at 46, one point above the bar
  // behind them. They have no row layer as on the hat page, so hiding the row means hiding the bar
  // and ten stars.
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
  UI_WIDGET(ccui_Label_18_0_0, ccui_mainLayer, label("骑乘", 20, colour::columnHeading).at(140, 88));
  // Starts visible, unlike the lock overlays on the hat page and the deification page, so it has
  // to be hidden for a mount that is not locked.
  UI_WIDGET(ccui_blackLayer, ccui_mainLayer, star_up::lockOverlay(189, 175));
  UI_WIDGET(ccui_Image_82, ccui_blackLayer, star_up::lockBackdrop(98, 83));
  UI_WIDGET(ccui_Image_82_0, ccui_blackLayer, star_up::lockPicture(98, 83));
  UI_WIDGET(ccui_textTips, ccui_blackLayer, star_up::lockText(101, 34));
  UI_WIDGET(ccui_speed, ccui_mainLayer, label("移动速度：", 18, colour::pureGreen).at(217, 88, anchor::left));
  // Anchored left, so more digits grow away from the heading. The heading is about 90 wide from
  // 217 and ends near 307; the blank half of its colon makes room for the number at 303.
  UI_WIDGET(ccui_speedNum, ccui_mainLayer, label("999%", 18, {11, 255, 0}).at(303, 88, anchor::left));
  UI_WIDGET(ccui_oneLayer, ccui_mainLayer, panel(102, 102).at(126, 417, anchor::centre));
  UI_WIDGET(ccui_onceBtn, ccui_mainLayer, pushButton({"horseWin_bag.png"}).at(126, 417));

  UI_WIDGET(ccui_Image_13, ccui_win, emptyImage().at(711, 261));
  UI_WIDGET(ccui_number, ccui_win, label("0/100", 14, colour::value).at(318, 59).hidden());
  UI_WIDGET(ccui_Label_18, ccui_win, label("祝福值：", 20, colour::columnHeading).at(92, 61).hidden());
  UI_WIDGET(ccui_helpBtn, ccui_win, pushButton(look::help).at(508, 488));
  UI_WIDGET(ccui_tipLayer1, ccui_win, panel(500, 30).at(38, 18).hidden());
  // Hidden in its own right inside a hidden layer, so both must be shown before the text appears.
  // In ccui_tipLayer2 the children are not hidden and showing the layer is enough.
  UI_WIDGET(ccui_tips1, ccui_tipLayer1, label("祝福值越高越容易升星，每天零点清空，前3阶不清空", 18, colour::body).at(249, 5).hidden());
  // Lies at the same height as ccui_tipLayer1 and overlaps it from 56 to 538, so the two hints are
  // meant for showing one at a time.
  UI_WIDGET(ccui_tipLayer2, ccui_win, panel(500, 30).at(56, 18).hidden());
  UI_WIDGET(ccui_tips2, ccui_tipLayer2, countdown("祝福值清空倒计时：", 115));
  UI_WIDGET(ccui_time, ccui_tipLayer2, countdown("00:00:00", 279));
  UI_WIDGET(ccui_activeBtn, ccui_win, pushButton(look::activate).at(285, 280));

  // The attributes now
  UI_WIDGET(ccui_battle, ccui_win, image(appearance::battleMark).at(591, 475));
  // The left anchor makes 649 the left edge and 475 the middle height, level with the mark before
  // it.
  UI_WIDGET(ccui_fightingLayer, ccui_win, panel(200, 66).at(649, 475, anchor::left));
  UI_WIDGET(ccui_Label1, ccui_win, name(appearance::hp, 372));
  UI_WIDGET(ccui_Image1, ccui_win, nowField(372));
  UI_WIDGET(ccui_value1, ccui_win, now(372));
  UI_WIDGET(ccui_Label2, ccui_win, name(appearance::mp, 340));
  UI_WIDGET(ccui_Image2, ccui_win, nowField(340));
  UI_WIDGET(ccui_value2, ccui_win, now(340));
  UI_WIDGET(ccui_Label3, ccui_win, name(appearance::attack, 308));
  UI_WIDGET(ccui_Image3, ccui_win, nowField(308));
  UI_WIDGET(ccui_value3, ccui_win, now(308));
  UI_WIDGET(ccui_Label4, ccui_win, name(appearance::defence, 276));
  UI_WIDGET(ccui_Image4, ccui_win, nowField(276));
  UI_WIDGET(ccui_value4, ccui_win, now(276));
  UI_WIDGET(ccui_Label5, ccui_win, name(appearance::magicDefence, 244));
  UI_WIDGET(ccui_Image5, ccui_win, nowField(244));
  // One point below its field at 244, and the last row follows after 33 points instead of 32, so
  // heights cannot be worked out from a single step.
  UI_WIDGET(ccui_value5, ccui_win, now(243));
  UI_WIDGET(ccui_Label6, ccui_win, name(appearance::extraDamage, 211));
  UI_WIDGET(ccui_Image6, ccui_win, nowField(211));
  UI_WIDGET(ccui_value6, ccui_win, now(211));

  // The cost: the first item, and a second one that starts hidden
  UI_WIDGET(ccui_Label_124, ccui_win, label("消耗道具：", 18, colour::columnHeading).at(608, 151));
  UI_WIDGET(ccui_Image_125, ccui_win, nineSlice(appearance::costField, 150, 26).at(726, 150));
  // The second cost consists of this field, ccui_icon2 and ccui_cost2, hidden separately. The
  // field runs from 694 to 844 and the first one from 651 to 801, so showing both where they stand
  // makes them overlap.
  UI_WIDGET(ccui_Image_125_0, ccui_win, nineSlice(appearance::costField, 150, 26).at(769, 141).hidden());
  UI_WIDGET(ccui_icon1, ccui_win, image(frame::goldCoin).at(666, 150));
  UI_WIDGET(ccui_icon2, ccui_win, image(frame::goldCoin).at(709, 140).hidden());
  UI_WIDGET(ccui_cost1, ccui_win, label("40/100", 18, colour::value).at(734, 150));
  // Anchored left, while ccui_cost1 is centred, so the two amounts react differently to a longer
  // text.
  UI_WIDGET(ccui_cost2, ccui_win, label("40/100", 18, colour::value).at(724, 141, anchor::left).hidden());
  UI_WIDGET(ccui_value8_7, ccui_win, appearance::autoBuy(590, 106).anchored(anchor::left));
  UI_WIDGET(ccui_CheckBox2, ccui_win, appearance::tickBox(774, 105));
  UI_WIDGET(ccui_quickBtn, ccui_win, pushButton(look::standard, "一键提升").at(628, 41));
  UI_WIDGET(ccui_upgradeBtn, ccui_win, pushButton(look::second, "升星").at(789, 41));

  // The attributes next
  UI_WIDGET(ccui_Image1_0, ccui_win, nextField(372));
  UI_WIDGET(ccui_value1_1, ccui_win, next(781, 372));
  UI_WIDGET(ccui_Image2_0, ccui_win, nextField(340));
  UI_WIDGET(ccui_value2_1, ccui_win, next(780, 340));
  UI_WIDGET(ccui_Image3_0, ccui_win, nextField(308));
  UI_WIDGET(ccui_value3_1, ccui_win, next(781, 308));
  UI_WIDGET(ccui_Image4_0, ccui_win, nextField(276));
  UI_WIDGET(ccui_value4_1, ccui_win, next(781, 276));
  UI_WIDGET(ccui_Image5_0, ccui_win, nextField(244));
  UI_WIDGET(ccui_value5_1, ccui_win, next(781, 243));
  UI_WIDGET(ccui_Image6_0, ccui_win, nextField(211));
  UI_WIDGET(ccui_value6_1, ccui_win, next(781, 211));
  UI_WIDGET(ccui_Image6_1, ccui_win, image("com_arrow2.png").at(752, 289));
  // One sentence: the blanks leave the gap where the red place name stands.
  UI_WIDGET(ccui_Label_124_0, ccui_win, label("灵兽丹可通过完成                 获得", 18, colour::columnHeading).at(707, 102).hidden());
  // Lies on the gap in the sentence by position alone. The sentence is centred on 707, so new
  // wording or another font size shifts the gap and this x must be set again; the two are also
  // hidden separately and belong on view together.
  UI_WIDGET(ccui_text, ccui_win, label("VIP商城", 18, {255, 3, 3}).at(762, 102).hidden());
  UI_WIDGET(ccui_wayBtn, ccui_win, pushButton(appearance::getWay).at(836, 149));
};

}  // namespace ccs_ui
