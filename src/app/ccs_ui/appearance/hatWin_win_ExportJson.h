/*
 * Lays out the hat star-up page as a tree of widgets: each UI_WIDGET line gives a widget, the
 * parent it hangs on and the design it is built from. There is no behaviour here; texts, pictures
 * and visibility are starting values for the code that owns the page. Attribute rows are made by
 * helpers that take little more than a height, and the model area comes from the star_up designs.
 * A child's position is measured inside its parent, and parents are declared above their children,
 * so a widget that moves to another parent needs new coordinates.
 */
#pragma once

#include "ccs_ui/designs/star_up_attributes.h"
#include "ccs_ui/designs/star_up_model_area.h"

namespace ccs_ui {

/// The hat star-up page with the nirvana skills, for the page layer of the hat window: the model area on the left; on the right six
/// attributes now and next, the nirvana skill now and next, the feather cost and the buttons "一键提升" and "升星".
class hatWin_win_ExportJson final : public design::StarUpAttributes {
  // Shared by the two texts of the unlock condition. It leaves the anchor alone, so a text that
  // must grow to the right sets its own, as ccui_word does.
  static constexpr LabelDesign condition(Literal text, float x, float y) { return label(text, 20, colour::body).at(x, y); }

 public:
  UI_TOP(ccui_root, panel(890, 520));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(890, 520));
  UI_WIDGET(ccui_bg2, ccui_win, image(frame::placeholder).at(347, 254));
  UI_WIDGET(ccui_helpBtn, ccui_win, appButton(look::help).at(502, 484));
  // Centred on 709, 253 with 358 by 526 points, the panel runs from 530 to 888 across and from -10
  // to 516 upwards, so it reaches slightly below the page.
  UI_WIDGET(ccui_bg3, ccui_win, nineSlice(frame::windowPanel, 358, 526).at(709, 253));
  UI_WIDGET(ccui_fightingLayer, ccui_win, panel(200, 66).at(239, 444));

  // The attributes now
  UI_WIDGET(ccui_Image1, ccui_win, nowField(455));
  // Field, name and numbers of one attribute are separate widgets tied together by their height
  // alone. Some heights differ by a point, as in the third row with its field at 397 and its texts
  // at 396, so move a row by shifting its five widgets equally.
  UI_WIDGET(ccui_Image2, ccui_win, nowField(426));
  UI_WIDGET(ccui_Image3, ccui_win, nowField(397));
  UI_WIDGET(ccui_Image4, ccui_win, nowField(367));
  UI_WIDGET(ccui_Image5, ccui_win, nowField(338));
  UI_WIDGET(ccui_Image6, ccui_win, nowField(308));
  UI_WIDGET(ccui_Label1, ccui_win, name(appearance::hp, 455));
  UI_WIDGET(ccui_Label2, ccui_win, name(appearance::mp, 426));
  UI_WIDGET(ccui_Label3, ccui_win, name(appearance::attack, 396));
  UI_WIDGET(ccui_Label4, ccui_win, name(appearance::defence, 367));
  UI_WIDGET(ccui_Label5, ccui_win, name(appearance::magicDefence, 338));
  UI_WIDGET(ccui_Label6, ccui_win, name(appearance::extraDamage, 308));
  UI_WIDGET(ccui_value1, ccui_win, now(455));
  UI_WIDGET(ccui_value2, ccui_win, now(426));
  UI_WIDGET(ccui_value3, ccui_win, now(396));
  UI_WIDGET(ccui_value4, ccui_win, now(367));
  UI_WIDGET(ccui_value5, ccui_win, now(338));
  UI_WIDGET(ccui_value6, ccui_win, now(307));

  // The cost, and a second auto-buy pair above the one that shows
  UI_WIDGET(ccui_Label98, ccui_win, appearance::autoBuy(661, 99).hidden());
  UI_WIDGET(ccui_Image100, ccui_win, nineSlice(frame::amountField, 150, 26).at(729, 116));
  // The field is 150 wide around 729 and so starts at 654, which puts the feather on its left end
  // and leaves the rest for the amount.
  UI_WIDGET(ccui_Image99, ccui_win, image("hatWin_yumao.png").at(655, 116));
  UI_WIDGET(ccui_cost1, ccui_win, heading("40/75", 716, 116));
  UI_WIDGET(ccui_Label97, ccui_win, heading("消耗道具：", 597, 116));
  UI_WIDGET(ccui_CheckBox2, ccui_win, appearance::tickBox(771, 99).hidden());
  UI_WIDGET(ccui_upgradeBtn, ccui_win, appButton(look::second, "升星").at(778, 28));
  UI_WIDGET(ccui_quickBtn, ccui_win, appButton(look::standard, "一键提升").at(631, 28));

  // The model area
  UI_WIDGET(ccui_mainLayer, ccui_win, star_up::area(-4, -4));
  // Placed by its lower left corner: 103 plus half of 360 gives 283, the same centre line as the
  // name picture ccui_name.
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
  UI_WIDGET(ccui_star10, ccui_starLayer, star_up::star(10, 30));
  // The word and its tick box are children of the star row, not of the model area, so hiding or
  // moving the row takes them along.
  UI_WIDGET(ccui_Label99, ccui_starLayer, label("穿戴", 22, colour::columnHeading).at(116, 84));
  UI_WIDGET(ccui_CheckBox, ccui_starLayer, appearance::tickBox(68, 84));
  UI_WIDGET(ccui_rightArrow, ccui_mainLayer, star_up::rightArrow(517, 281));
  UI_WIDGET(ccui_leftArrow, ccui_mainLayer, star_up::turnedLeftArrow(29, 281));
  // Hiding the layer hides its backdrop, picture and text too; none of them is hidden itself, so
  // showing the layer is enough to bring back the whole lock.
  UI_WIDGET(ccui_blackLayer, ccui_mainLayer, star_up::lockOverlay(189, 182).hidden());
  // The names ccui_Image_8 and ccui_Image_8_0 are used again below for two heading bars. A class
  // cannot declare the same member twice, so this pair goes through UI_SHADOWED.
  UI_SHADOWED(ccui_Image_8, ccui_blackLayer, star_up::lockBackdrop(94, 84));
  UI_SHADOWED(ccui_Image_8_0, ccui_blackLayer, star_up::lockPicture(95, 111));
  UI_WIDGET(ccui_textTips, ccui_blackLayer, star_up::lockText(93, 36));
  // One switch for the whole condition line, including its jump button.
  UI_WIDGET(ccui_wordLayer, ccui_mainLayer, panel(500, 100).at(38, 61).hidden());
  UI_WIDGET(ccui_Label_41, ccui_wordLayer, condition("解锁条件：", 102, 46));
  // Anchored at its left end so that a longer condition grows away from the heading. The heading's
  // five characters of 20 points are about 100 wide around 102, so they end near 152, where the
  // blank half of the colon meets this text.
  UI_WIDGET(ccui_word, ccui_wordLayer, condition("通天塔达到第90层", 148, 46).anchored(anchor::left));
  UI_WIDGET(ccui_jumpBtn, ccui_wordLayer, appButton({"hatWin_word3.png"}).at(377, 46));
  UI_WIDGET(ccui_battle, ccui_mainLayer, image(appearance::battleMark).at(193, 479));
  UI_WIDGET(ccui_name, ccui_mainLayer, image("hatWin_name1.png").at(283, 435));
  // Hangs on the window, not on ccui_mainLayer, so hiding the model area leaves the button on
  // view.
  UI_WIDGET(ccui_activeBtn, ccui_win, star_up::activateButton(282, 281));

  // The attributes next
  UI_WIDGET(ccui_Image1_0, ccui_win, nextField(455));
  UI_WIDGET(ccui_Image2_0, ccui_win, nextField(426));
  UI_WIDGET(ccui_Image3_0, ccui_win, nextField(397));
  UI_WIDGET(ccui_Image4_0, ccui_win, nextField(367));
  UI_WIDGET(ccui_Image5_0, ccui_win, nextField(338));
  UI_WIDGET(ccui_Image6_0, ccui_win, nextField(308));
  UI_WIDGET(ccui_value1_1, ccui_win, next(455));
  UI_WIDGET(ccui_value2_1, ccui_win, next(426));
  UI_WIDGET(ccui_value3_1, ccui_win, next(396));
  UI_WIDGET(ccui_value4_1, ccui_win, next(367));
  UI_WIDGET(ccui_value5_1, ccui_win, next(337));
  UI_WIDGET(ccui_value6_1, ccui_win, next(307));
  UI_WIDGET(ccui_Image_7, ccui_win, image("com_arrow2.png").at(749, 385));
  // A picture button, and over it the holder for what the owner shows there
  UI_WIDGET(ccui_onceBtn, ccui_mainLayer, appButton({"hatWin_bg2.png"}).at(127, 396));
  // A panel is placed by its corner unless told otherwise; the centre anchor puts it on the same
  // middle as the button, covering 76 to 178 across.
  UI_WIDGET(ccui_oneLayer, ccui_mainLayer, panel(102, 102).at(127, 396, anchor::centre));
  UI_WIDGET(ccui_wayBtn, ccui_win, appButton(appearance::getWay).at(844, 116));

  // The nirvana skills now and next
  UI_WIDGET(ccui_Label97_0, ccui_win, heading("涅槃重生：", 597, 211));
  UI_WIDGET(ccui_Image_7_0, ccui_win, image("com_arrow2.png").at(749, 211));
  // Shares its point with the slot ccui_skill1 and neither starts hidden, so the choice between
  // word and slot has to be made at run time.
  UI_WIDGET(ccui_skillTips, ccui_win, label("无", 20, colour::body).at(687, 211));
  UI_WIDGET(ccui_skill1, ccui_win, image(frame::itemSlot).at(687, 211));
  // As a child of the slot, the name is shown, hidden and moved with it.
  UI_WIDGET(ccui_skillName1, ccui_skill1, skillName());
  UI_WIDGET(ccui_skill2, ccui_win, image(frame::itemSlot).at(806, 211));
  UI_WIDGET(ccui_skillName2, ccui_skill2, skillName());

  // Heading bars over the two value columns and the skills
  UI_WIDGET(ccui_Image_8, ccui_win, image("hatWin_bg2.png").at(630, 493));
  UI_WIDGET(ccui_Image_8_0, ccui_win, image("hatWin_bg2.png").at(796, 493));
  UI_WIDGET(ccui_Image_8_1, ccui_win, image("hatWin_word1.png").at(630, 493));
  UI_WIDGET(ccui_Image_8_0_1, ccui_win, image("hatWin_word2.png").at(796, 493));
  UI_WIDGET(ccui_Image_8_2, ccui_win, image("hatWin_bg3.png").at(709, 272));
  UI_WIDGET(ccui_Image_8_1_0, ccui_win, image("hatWin_word4.png").at(711, 272));
  // The scale brings the 338 points down to about 336, so the rule runs from 543 to 879, inside
  // the right-hand panel.
  UI_WIDGET(ccui_line, ccui_win, stretched(frame::line, 338, 2).at(711, 131).scaled(0.9939394F, 1));
  UI_WIDGET(ccui_value8_7, ccui_win, appearance::autoBuy(590, 79).anchored(anchor::left));
  UI_WIDGET(ccui_CheckBox2_0, ccui_win, appearance::tickBox(774, 79));
};

}  // namespace ccs_ui
