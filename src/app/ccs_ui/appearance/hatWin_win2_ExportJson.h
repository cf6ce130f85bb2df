/*
 * Lays out a page on two separate parents. The model area and its controls hang from ccui_win,
 * which is shifted by (6, 4), while the attribute, cost and button column hangs straight from
 * ccui_root and does not follow that shift. Several things therefore exist twice, such as the
 * combat power mark and panel and the auto-buy caption and box, and code has to pick the member on
 * the right parent. Private helpers fix the x and size of fields and names, and the rows supply
 * the heights.
 */
#pragma once

#include "ccs_ui/designs/appearance_parts.h"
#include "ccs_ui/designs/star_up_model_area.h"

namespace ccs_ui {

/// The hat star-up page with percentage attributes, for the page layer of the hat window: the model area with an unlock condition
/// on the left; on the right, drawn over the whole window panel, eight attributes now and next, the cost and the two buttons.
class hatWin_win2_ExportJson final : public EagerLayout {
  static constexpr LabelDesign name(Literal text, float y) { return appearance::attributeName(text, 540, y); }
  // Has the x and anchor of the plain names but its own colour, percentCaption.
  static constexpr LabelDesign percentName(Literal text, float y) {
    return label(text, 18, appearance::percentCaption).at(540, y, anchor::left);
  }
  // Runs from 628.5 to 731.5, so a value at x 639 stands 10.5 points inside it.
  static constexpr ImageDesign nowField(float y) { return nineSlice(frame::valueField, 103, 22).at(680, y); }
  // Ten points narrower and centred 5 further right, which keeps the right edge at 731.5 and moves
  // the left one to 638.5. That leaves the percentage captions more room, and their values stand
  // at 646 instead of 639.
  static constexpr ImageDesign percentField(float y) { return nineSlice(frame::valueField, 93, 22).at(685, y); }
  static constexpr ImageDesign nextField(float y) { return nineSlice(frame::valueField, 103, 22).at(822, y); }
  static constexpr LabelDesign now(float x, float y) { return appearance::nowValue("1000000", x, y); }
  static constexpr LabelDesign next(float x, float y) { return appearance::nextValue("1000000", x, y); }
  // The text is centred on x unless the row sets another anchor.
  static constexpr LabelDesign condition(Literal text, float x, float y) { return label(text, 20, colour::body).at(x, y); }

 public:
  UI_TOP(ccui_root, panel(890, 520));
  UI_COLOUR_LAYER(ccui_root);
  // The shift applies to children of this panel only: the help button at (502, 484) stands at
  // (508, 488) on the page.
  UI_WIDGET(ccui_win, ccui_root, panel(890, 520).at(6, 4));
  UI_WIDGET(ccui_bg2, ccui_win, image(frame::placeholder).at(347, 254));
  UI_WIDGET(ccui_helpBtn, ccui_win, appButton(look::help).at(502, 484));
  UI_WIDGET(ccui_bg3, ccui_win, nineSlice(frame::windowPanel, 358, 526).at(709, 253).hidden());
  // The combat power panel of the model area; ccui_fightingLayer_0 is the one for the right
  // column.
  UI_WIDGET(ccui_fightingLayer, ccui_win, panel(200, 66).at(239, 444));
  // This caption and its box start hidden. The pair that shows is ccui_value8_7_0 and
  // ccui_CheckBox2_0 on ccui_root, so the player's tick is to be read from the latter.
  UI_WIDGET(ccui_Label98, ccui_win, appearance::autoBuy(661, 99).hidden());
  UI_WIDGET(ccui_CheckBox2, ccui_win, appearance::tickBox(771, 99).hidden());

  // The model area
  UI_WIDGET(ccui_mainLayer, ccui_win, star_up::area(-4, -4));
  UI_WIDGET(ccui_modelLayer, ccui_mainLayer, star_up::modelLayer(360, 350).at(103, 145));
  UI_WIDGET(ccui_lvPic, ccui_mainLayer, star_up::stepPicture(64, 461));
  UI_WIDGET(ccui_starLayer, ccui_mainLayer, star_up::starRow(29, 11));
  UI_WIDGET(ccui_bg1_0, ccui_starLayer, star_up::starBar(253, 29));
  UI_WIDGET(ccui_star1, ccui_starLayer, star_up::star(1, 29));
  UI_WIDGET(ccui_star2, ccui_starLayer, star_up::star(2, 29));
  UI_WIDGET(ccui_star3, ccui_starLayer, star_up::star(3, 29));
  UI_WIDGET(ccui_star4, ccui_starLayer, star_up::star(4, 29));
  UI_WIDGET(ccui_star5, ccui_starLayer, star_up::star(5, 29));
  UI_WIDGET(ccui_star6, ccui_starLayer, star_up::star(6, 29));
  UI_WIDGET(ccui_star7, ccui_starLayer, star_up::star(7, 29));
  UI_WIDGET(ccui_star8, ccui_starLayer, star_up::star(8, 29));
  UI_WIDGET(ccui_star9, ccui_starLayer, star_up::star(9, 29));
  // Stands one point higher than the other nine stars.
  UI_WIDGET(ccui_star10, ccui_starLayer, star_up::star(10, 30));
  UI_WIDGET(ccui_Label99, ccui_starLayer, label("穿戴", 22, colour::columnHeading).at(116, 84));
  UI_WIDGET(ccui_CheckBox, ccui_starLayer, appearance::tickBox(68, 84));
  UI_WIDGET(ccui_rightArrow, ccui_mainLayer, star_up::rightArrow(517, 281));
  UI_WIDGET(ccui_leftArrow, ccui_mainLayer, star_up::turnedLeftArrow(29, 281));
  // The overlay is what starts hidden. Its three children carry no such mark, so showing the
  // overlay brings them up together.
  UI_WIDGET(ccui_blackLayer, ccui_mainLayer, star_up::lockOverlay(189, 182).hidden());
  UI_WIDGET(ccui_Image_8, ccui_blackLayer, star_up::lockBackdrop(94, 84));
  UI_WIDGET(ccui_Image_8_0, ccui_blackLayer, star_up::lockPicture(95, 111));
  UI_WIDGET(ccui_textTips, ccui_blackLayer, star_up::lockText(93, 36));
  // The unlock condition, which shows over the wear line
  UI_WIDGET(ccui_wordLayer, ccui_mainLayer, panel(500, 100).at(38, 61));
  UI_WIDGET(ccui_Label_41, ccui_wordLayer, condition("解锁条件：", 102, 46));
  // The left anchor replaces the helper's centring, so a longer condition grows to the right from
  // 148, towards the jump button at 377.
  UI_WIDGET(ccui_word, ccui_wordLayer, condition("通天塔达到第90层", 148, 46).anchored(anchor::left));
  UI_WIDGET(ccui_jumpBtn, ccui_wordLayer, appButton({"hatWin_word3.png"}).at(377, 46));
  UI_WIDGET(ccui_battle, ccui_mainLayer, image(appearance::battleMark).at(193, 479));
  UI_WIDGET(ccui_name, ccui_mainLayer, image("hatWin_name1.png").at(283, 435));
  UI_WIDGET(ccui_activeBtn, ccui_win, star_up::activateButton(282, 281));

  // The attribute column, on the top panel in page coordinates
  UI_WIDGET(ccui_Image_13_0, ccui_root, image(frame::placeholder).at(709, 263));
  UI_WIDGET(ccui_battle_0, ccui_root, image(appearance::battleMark).at(589, 475));
  UI_WIDGET(ccui_fightingLayer_0, ccui_root, panel(200, 66).at(649, 479, anchor::left));
  // The row heights are not evenly spaced: 390, 360, 328, 296, and then steps of 31. A new height
  // has to be copied to each widget of its row, not worked out from a fixed step.
  UI_WIDGET(ccui_Label1_0, ccui_root, name(appearance::hp, 390));
  // The suffixes do not tell now from next: ccui_Image1_1 is the field for now and ccui_Image1_0_0
  // the one for next.
  UI_WIDGET(ccui_Image1_1, ccui_root, nowField(390));
  UI_WIDGET(ccui_value1_0, ccui_root, now(639, 390));
  UI_WIDGET(ccui_Label2_0, ccui_root, name(appearance::mp, 360));
  UI_WIDGET(ccui_Image2_1, ccui_root, nowField(360));
  UI_WIDGET(ccui_value2_0, ccui_root, now(639, 360));
  UI_WIDGET(ccui_Label3_0, ccui_root, name(appearance::attack, 328));
  UI_WIDGET(ccui_Image3_1, ccui_root, nowField(328));
  UI_WIDGET(ccui_value3_0, ccui_root, now(639, 328));
  UI_WIDGET(ccui_Label4_0, ccui_root, name(appearance::defence, 296));
  UI_WIDGET(ccui_Image4_1, ccui_root, nowField(296));
  UI_WIDGET(ccui_value4_0, ccui_root, now(639, 296));
  UI_WIDGET(ccui_Label5_0, ccui_root, name(appearance::magicDefence, 265));
  UI_WIDGET(ccui_Image5_2, ccui_root, nowField(265));
  UI_WIDGET(ccui_value5_0, ccui_root, now(639, 265));
  UI_WIDGET(ccui_Label6_0, ccui_root, name(appearance::extraDamage, 234));
  UI_WIDGET(ccui_Image6_3, ccui_root, nowField(234));
  UI_WIDGET(ccui_value6_0, ccui_root, now(639, 234));

  UI_WIDGET(ccui_Label_124_1, ccui_root, label("消耗道具：", 18, colour::columnHeading).at(608, 134));
  UI_WIDGET(ccui_Image_125_1, ccui_root, nineSlice(appearance::costField, 150, 26).at(726, 133));
  // No picture is named for the cost's icon; only its place, 15 points inside the field's left
  // edge at 651, is settled here.
  UI_WIDGET(ccui_icon1_0, ccui_root, emptyImage().at(666, 133));
  UI_WIDGET(ccui_cost1_0, ccui_root, label("40/100", 18, colour::value).at(733, 133));
  // Despite its name this is the auto-buy caption, not an attribute value. The left anchor makes
  // 590 its left edge.
  UI_WIDGET(ccui_value8_7_0, ccui_root, appearance::autoBuy(590, 92).anchored(anchor::left));
  UI_WIDGET(ccui_CheckBox2_0, ccui_root, appearance::tickBox(774, 91));
  UI_WIDGET(ccui_quickBtn_0, ccui_root, appButton(look::standard, "一键提升").at(628, 38));
  UI_WIDGET(ccui_upgradeBtn_0, ccui_root, appButton(look::second, "升星").at(789, 38));

  // The next column repeats the heights of the now column. Its fields run from 770.5 to 873.5.
  UI_WIDGET(ccui_Image1_0_0, ccui_root, nextField(390));
  UI_WIDGET(ccui_value1_1_0, ccui_root, next(781, 390));
  UI_WIDGET(ccui_Image2_0_0, ccui_root, nextField(360));
  UI_WIDGET(ccui_value2_1_0, ccui_root, next(780, 360));
  UI_WIDGET(ccui_Image3_0_0, ccui_root, nextField(328));
  UI_WIDGET(ccui_value3_1_0, ccui_root, next(781, 328));
  UI_WIDGET(ccui_Image4_0_0, ccui_root, nextField(296));
  UI_WIDGET(ccui_value4_1_0, ccui_root, next(781, 296));
  UI_WIDGET(ccui_Image5_0_1, ccui_root, nextField(265));
  UI_WIDGET(ccui_value5_1_0, ccui_root, next(781, 265));
  UI_WIDGET(ccui_Image6_0_1, ccui_root, nextField(234));
  UI_WIDGET(ccui_value6_1_0, ccui_root, next(781, 234));
  // Fills the gap between the two columns, which lies between 731.5 and 770.5.
  UI_WIDGET(ccui_Image6_1_0, ccui_root, image("com_arrow2.png").at(752, 276));
  UI_WIDGET(ccui_wayBtn_0, ccui_root, appButton(appearance::getWay).at(835, 132));

  // The two percentage lines
  UI_WIDGET(ccui_Label7_0, ccui_root, percentName("生命百分比：", 203));
  UI_WIDGET(ccui_Image5_1_0, ccui_root, percentField(203));
  UI_WIDGET(ccui_value7_0, ccui_root, now(646, 203));
  UI_WIDGET(ccui_Label8_0, ccui_root, percentName("魔法百分比：", 172));
  UI_WIDGET(ccui_Image6_2_0, ccui_root, percentField(171));
  UI_WIDGET(ccui_value8_0, ccui_root, now(646, 172));
  // The next column uses the full-width field for the percentages too, as it has no caption beside
  // it to make room for.
  UI_WIDGET(ccui_Image5_0_0_0, ccui_root, nextField(203));
  UI_WIDGET(ccui_value7_1_0, ccui_root, next(781, 203));
  UI_WIDGET(ccui_Image6_0_0_0, ccui_root, nextField(172));
  UI_WIDGET(ccui_value8_1_0, ccui_root, next(781, 172));
};

}  // namespace ccs_ui
