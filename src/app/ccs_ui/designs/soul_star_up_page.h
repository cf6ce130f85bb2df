#pragma once

#include "ccs_ui/designs/star_up_model_area.h"

namespace ccs_ui::design {

/// The star-up page of a soul, for an 890 by 520 page layer: the model area with the soul's name and five pill slots along its foot,
/// and a column on the right with the two attributes now and after the next star, three rules, the essence a star costs and "升星".
/// Hidden at first: the size marks of the pills, one-key raise, auto-buy, the VIP lines and the texts of the soul pills in general.
class SoulStarUpPage : public EagerLayout {
  struct Soul {
    Literal backdrop;
    Literal attack;
    Literal defence;
    /// The pictures of the five pills, smallest first.
    Literal pills[5];
    Literal attributesWord;
    Literal rulesWord;
    Literal getWayWord;
    Literal essence;
    Literal essenceCaption;
    Literal firstRule;
    /// The second rule runs on in a line of its own.
    Literal secondRule;
    Literal thirdRule;
    PanelDesign lockOverlay;
    ImageDesign lockPicture;
    AppButtonDesign activateButton;
    PanelDesign bagHolder;
    AppButtonDesign bagButton;
  };
  const Soul soul_;

  static constexpr Colour ruleText{252, 228, 193};
  static constexpr Colour essenceOrange{255, 164, 42};
  static constexpr float getWayScale = 0.9939394F;

  static constexpr ImageDesign field(float x, float y) { return nineSlice(frame::propertyField, 80, 22).at(x, y, anchor::left); }
  static constexpr LabelDesign attribute(Literal text, float y) { return label(text, 18, colour::attributeName).at(578, y, anchor::left); }
  /// Drawn over the fields and under the other labels.
  static constexpr LabelDesign value(Colour ink, float x, float y) { return label("99999", 18, ink).at(x, y, anchor::left).z(1); }
  static constexpr LabelDesign rule(Literal text, float size, float x, float y) {
    return label(text, size, ruleText).at(x, y, anchor::left);
  }
  static constexpr LabelDesign vipBonus(Literal sample, float y) { return label(sample, 16, ruleText).at(796, y).hidden(); }
  static constexpr LabelDesign activated(float y) { return rule("（已激活）", 16, 811, y).hidden(); }
  static constexpr ImageDesign titleBar(float y) { return stretched("soulWin_bg1.png", 290, 30).at(729, y); }

  // A pill slot: its backdrop, the pill, the number held, the use today against the daily limit, and a hidden size mark
  static constexpr ImageDesign pillGround(float x) { return image("soulWin_bg3.png").at(x, 117); }
  static constexpr LabelDesign held(float x) { return label("999", 14, colour::white).at(x, 106); }
  static constexpr LabelDesign usedToday(Literal sample, float x) { return label(sample, 14, {78, 255, 0}).at(x, 83); }
  static constexpr LabelDesign sizeMark(Literal text, Colour ink, float x, float y) { return label(text, 20, ink).at(x, y).hidden(); }
  static constexpr Colour smallAndSuper{172, 17, 176};
  static constexpr Colour middleSizes{232, 10, 14};

 public:
  UI_TOP(ccui_root, panel(890, 520));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(890, 520));
  UI_WIDGET(ccui_bg2, ccui_win, image(soul_.backdrop).at(442, 260));
  UI_WIDGET(ccui_dragon, ccui_win, image("com_106_btn4.png").at(301, 292));
  UI_WIDGET(ccui_helpBtn, ccui_win, appButton(look::help).at(530, 484));

  // The right column: combat power and the attributes now
  UI_WIDGET(ccui_bg3, ccui_win, nineSlice(frame::windowPanel, 320, 520).at(729, 260));
  UI_WIDGET(ccui_bg4, ccui_win, image("com_battleBg1.png").at(729, 478));
  UI_WIDGET(ccui_bg4_1, ccui_win, stretched("soulWin_bg1.png", 358, 40).at(266, 484));  // under the name
  UI_WIDGET(ccui_battle, ccui_win, image("com_battle1.png").at(634, 480));
  UI_WIDGET(ccui_Image_8_1_0, ccui_win, titleBar(426));
  UI_WIDGET(ccui_Image_8_1, ccui_win, image(soul_.attributesWord).at(729, 427));
  UI_WIDGET(ccui_Image1, ccui_win, field(653, 390));
  UI_WIDGET(ccui_Image2, ccui_win, field(653, 354));
  UI_WIDGET(ccui_Label1, ccui_win, attribute(soul_.attack, 392));
  UI_WIDGET(ccui_Label2, ccui_win, attribute(soul_.defence, 354));
  UI_WIDGET(ccui_value1, ccui_win, value(colour::value, 659, 392));
  UI_WIDGET(ccui_value2, ccui_win, value(colour::value, 659, 354));

  // The essence a star costs, held against needed
  UI_WIDGET(ccui_Image100, ccui_win, nineSlice(frame::amountField, 160, 26).at(778, 102));
  UI_WIDGET(ccui_cost1, ccui_win, label("100000/100000", 16, colour::columnHeading).at(792, 102));
  UI_WIDGET(ccui_Label97, ccui_win, label(soul_.essenceCaption, 16, essenceOrange).at(637, 102));
  UI_WIDGET(ccui_upGradeBtn, ccui_win, appButton(look::standard, "升星").at(729, 35));

  // The pills, under the model area
  UI_WIDGET(ccui_useLayer, ccui_win, panel(570, 200));
  UI_WIDGET(ccui_image_get, ccui_useLayer, image("soulWin_bg2.png").at(285, 103));
  UI_WIDGET(ccui_useBg1, ccui_useLayer, pillGround(89));
  UI_WIDGET(ccui_useIcon1, ccui_useLayer, image(soul_.pills[0]).at(88, 130));
  UI_WIDGET(ccui_useNum1, ccui_useLayer, held(89));
  UI_WIDGET(ccui_useLimit1, ccui_useLayer, usedToday("999/999", 89));
  UI_WIDGET(ccui_useLabel1, ccui_useLayer, sizeMark("小", smallAndSuper, 88, 131));
  UI_WIDGET(ccui_useBg2, ccui_useLayer, pillGround(190));
  UI_WIDGET(ccui_useIcon2, ccui_useLayer, image(soul_.pills[1]).at(189, 130));
  UI_WIDGET(ccui_useNum2, ccui_useLayer, held(190));
  UI_WIDGET(ccui_useLimit2, ccui_useLayer, usedToday("0/999", 190));
  UI_WIDGET(ccui_useLabel2, ccui_useLayer, sizeMark("中", middleSizes, 190, 133));
  UI_WIDGET(ccui_useBg3, ccui_useLayer, pillGround(290));
  UI_WIDGET(ccui_useIcon3, ccui_useLayer, image(soul_.pills[2]).at(288, 130));
  UI_WIDGET(ccui_useNum3, ccui_useLayer, held(289));
  UI_WIDGET(ccui_useLimit3, ccui_useLayer, usedToday("0/999", 289));
  UI_WIDGET(ccui_useLabel3, ccui_useLayer, sizeMark("大", middleSizes, 290, 133));
  UI_WIDGET(ccui_useBg4, ccui_useLayer, pillGround(389));
  UI_WIDGET(ccui_useIcon4, ccui_useLayer, image(soul_.pills[3]).at(388, 129));
  UI_WIDGET(ccui_useNum4, ccui_useLayer, held(388));
  UI_WIDGET(ccui_useLimit4, ccui_useLayer, usedToday("0/999", 388));
  UI_WIDGET(ccui_useLabel4, ccui_useLayer, sizeMark("特", middleSizes, 388, 133));
  UI_WIDGET(ccui_useBg5, ccui_useLayer, pillGround(489));
  UI_WIDGET(ccui_useIcon5, ccui_useLayer, image(soul_.pills[4]).at(488, 128));
  UI_WIDGET(ccui_useNum5, ccui_useLayer, held(488));
  UI_WIDGET(ccui_useLimit5, ccui_useLayer, usedToday("0/999", 488));
  UI_WIDGET(ccui_useLabel5, ccui_useLayer, sizeMark("超", smallAndSuper, 488, 133));

  // The model area, drawn over the pills
  UI_WIDGET(ccui_mainLayer, ccui_win, star_up::area(-2, -4));
  UI_WIDGET(ccui_modelLayer, ccui_mainLayer, star_up::modelLayer(360, 350).at(106, 88));
  UI_WIDGET(ccui_rightArrow, ccui_mainLayer, star_up::rightArrow(523, 266));
  UI_WIDGET(ccui_leftArrow, ccui_mainLayer, star_up::turnedLeftArrow(29, 266));
  UI_WIDGET(ccui_blackLayer, ccui_mainLayer, soul_.lockOverlay);
  UI_WIDGET(ccui_Image_8, ccui_blackLayer, star_up::lockBackdrop(94, 84));
  UI_WIDGET(ccui_Image_8_0, ccui_blackLayer, soul_.lockPicture);
  UI_WIDGET(ccui_textTips, ccui_blackLayer, star_up::lockText(114, 36));
  UI_WIDGET(ccui_activeBtn, ccui_win, soul_.activateButton);
  UI_WIDGET(ccui_starLayer, ccui_win, star_up::starRow(27, 8));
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

  // The attributes after the next star
  UI_WIDGET(ccui_Image1_0, ccui_win, field(785, 393));
  UI_WIDGET(ccui_Image2_0, ccui_win, field(785, 355));
  UI_WIDGET(ccui_value1_1, ccui_win, value(colour::greenValue, 791, 393));
  UI_WIDGET(ccui_value2_1, ccui_win, value(colour::greenValue, 791, 355));
  UI_WIDGET(ccui_Image_7, ccui_win, image("com_arrow2.png").at(759, 374));

  // The rules
  UI_WIDGET(ccui_Label97_0, ccui_win, rule("类和上限越高；", 18, 579, 233));
  UI_WIDGET(ccui_goods, ccui_win, image(soul_.essence).at(709, 105));
  UI_WIDGET(ccui_line, ccui_win, nineSlice(frame::plainLine, 300, 2).scaled(getWayScale, 1).at(727, 73));
  UI_WIDGET(ccui_Label97_0_0, ccui_win,
            rule("2.使用魂魄丹可获得魂魄精华，用于魂魄升星；转生等级不同，每日可使用上限不同；", 16, 577, 214).wrapped(299, 65).hidden());
  UI_WIDGET(ccui_Label97_0_1, ccui_win, rule(soul_.firstRule, 18, 579, 286));
  UI_WIDGET(ccui_Label97_0_1_0, ccui_win, rule(soul_.secondRule, 18, 579, 258));
  UI_WIDGET(ccui_wayBtn, ccui_win, image(soul_.getWayWord).scaled(getWayScale, 1).at(814, 232));  // an image, not a button
  UI_WIDGET(ccui_name, ccui_win, label("1级魂魄", 22, {255, 163, 6}).at(283, 485));
  UI_WIDGET(ccui_Image_8_1_0_0, ccui_win, titleBar(319));
  UI_WIDGET(ccui_Image_8_1_1, ccui_win, image(soul_.rulesWord).at(729, 320));
  UI_WIDGET(ccui_lv_pic, ccui_win, star_up::stepPicture(53, 407));

  // One-key raise and auto-buy, over the cost line
  UI_WIDGET(ccui_quickBtn, ccui_win, appButton(look::standard, "一键提升").at(652, 44).hidden());
  UI_WIDGET(ccui_Label97_1, ccui_win, label("道具不足自动购买", 18, ruleText).at(674, 122).hidden());
  UI_WIDGET(ccui_CheckBox, ccui_win, checkBox(look::tick).nineSliced(40, 40).at(775, 121).hidden());

  // The VIP lines, among the rules
  UI_WIDGET(ccui_Label97_0_1_0_0, ccui_win, rule("3.VIP4提升魂魄丹使用数量", 16, 579, 220).hidden());
  UI_WIDGET(ccui_Label97_0_2, ccui_win, rule("VIP8提升魂魄丹使用数量", 16, 592, 196).hidden());
  UI_WIDGET(ccui_vipNum1, ccui_win, vipBonus("20%", 220));
  UI_WIDGET(ccui_vipNum2, ccui_win, vipBonus("30%", 196));
  UI_WIDGET(ccui_state1, ccui_win, activated(219));
  UI_WIDGET(ccui_state2, ccui_win, activated(197));

  UI_WIDGET(ccui_Label97_0_1_0_0_1, ccui_win, rule(soul_.thirdRule, 18, 579, 206));
  UI_WIDGET(ccui_Label97_0_2_3, ccui_win, rule("（注：3阶需消耗100个突破丹，当前15个）", 16, 577, 151));
  UI_WIDGET(ccui_wayBtn2, ccui_win, image("soulWin_word4.png").scaled(getWayScale, 1).at(814, 180));  // an image, not a button
  UI_WIDGET(ccui_Label97_0_2_3_5, ccui_win, rule("魂魄突破丹", 16, 603, 152).hidden());

  // The bag, right of the step picture
  UI_WIDGET(ccui_onceLayer, ccui_win, soul_.bagHolder);
  UI_WIDGET(ccui_onceBtn, ccui_win, soul_.bagButton);

 protected:
  explicit SoulStarUpPage(const Soul& soul) : soul_(soul) {}

  static constexpr PanelDesign bagHolder() { return panel(102, 102).at(72, 355); }
  static constexpr AppButtonDesign bagButton() {
    return appButton({"soulWin_bag2.png", "soulWin_bag2.png", "soulWin_bag2.png"}).at(123, 406);
  }
};

}  // namespace ccs_ui::design
