/*
 * Lays out two matching columns of level, attack, life and physical defence, with the slot above
 * and the costs and button below. The constexpr helpers fix the size and look of each kind of
 * part, and the widget lines add position, sample text and tag. Rows are not containers: caption,
 * field, value and arrow are siblings in the window, so moving or hiding a row means treating each
 * part by itself.
 */
#pragma once

#include "ccs_ui/designs/forge_parts.h"

namespace ccs_ui {

/// The soul-casting page, for the forge window's page area: the slot at the top; the slot's level (a badge and five stars), attack,
/// life and physical defence now and after the next soul casting, with a large arrow between; the cost in gold coins and in essence
/// and the button "铸 魂". The panel that the level has reached its limit shows over the next column as built.
class equipCreateWin_castsoul_ExportJson final : public ReportingLayout {
  static constexpr LabelDesign caption(Literal text, float x, float y) {
    return label(text, 18, colour::attributeName).aligned(HAlign::centre).at(x, y, anchor::left);
  }
  static constexpr ImageDesign field(float width, float x, float y) { return nineSlice(frame::amountField, width, 24).at(x, y); }
  // The text box is 150 by 24 with its left edge at x. In the left column x is 128, 4 units inside
  // a field that is 136 wide, centred at 192 and so starts at 124.
  static constexpr LabelDesign value(Literal sample, Colour colour, float x, float y) {
    return label(sample, 18, colour).wrapped(150, 24).at(x, y, anchor::left);
  }
  static constexpr ImageDesign star(float x, float y) { return image(forge::star).lateSize(21, 21).at(x, y); }
  static constexpr ImageDesign badge(float x, float y) { return image(forge::levelBadge).lateSize(24, 36).at(x, y); }
  // Only y varies, since the arrows stand in one column: at 562 and 18 wide they start at 553,
  // clear of the next column's fields, which end at 475 + 68 = 543.
  static constexpr ImageDesign gain(float y) { return image(forge::gainArrow).lateSize(18, 21).at(562, y); }

 public:
  UI_REPORTING(equipCreateWin_castsoul_ExportJson, "commonUI0", "equipsCommon0", "equipCreateWin_castsoul0");

  UI_TOP(ccui_root, panel(625, 530).tag(1));
  UI_WIDGET(ccui_win, ccui_root, panel(625, 530).tag(2));
  UI_WIDGET(ccui_Bg, ccui_win, image("equipCreateBG.png").lateSize(607, 434).at(311, 307).tag(3));
  UI_WIDGET(ccui_Bg6, ccui_win, image("equipCreate_itemBG2.png").lateSize(145, 123).at(304, 444).tag(10));

  // Now
  UI_WIDGET(ccui_Label_level, ccui_win, caption("等级：", 71, 270).tag(24));
  UI_WIDGET(ccui_Label_ability1, ccui_win, caption("攻击：", 71, 241).tag(26));
  UI_WIDGET(ccui_Label_ability2, ccui_win, caption("生命：", 71, 213).tag(27));
  UI_WIDGET(ccui_Label_ability3, ccui_win, caption("物防：", 71, 182).tag(28));
  // The level field gets no value label, because the badge and five stars of the current level lie
  // on it. The fields are therefore numbered one ahead of the values: image2 is behind value_1.
  UI_WIDGET(ccui_image1, ccui_win, field(136, 192, 271).tag(29));
  UI_WIDGET(ccui_image2, ccui_win, field(136, 192, 242).tag(31));
  UI_WIDGET(ccui_image3, ccui_win, field(136, 193, 212).tag(32));
  UI_WIDGET(ccui_image4, ccui_win, field(136, 192, 184).tag(33));

  // Next
  UI_WIDGET(ccui_image5, ccui_win, field(136, 475, 270).tag(35));
  UI_WIDGET(ccui_image6, ccui_win, field(136, 475, 241).tag(36));
  UI_WIDGET(ccui_image7, ccui_win, field(136, 475, 213).tag(37));
  UI_WIDGET(ccui_image8, ccui_win, field(136, 475, 183).tag(38));

  UI_WIDGET(ccui_image9, ccui_win, field(170, 266, 135).tag(39));
  // The arrow spans x 256 to 346 and y 177 to 281, which covers the height of all four rows and
  // stops short of the next column's captions at 356.
  UI_WIDGET(ccui_Image_39, ccui_win, nineSlice(forge::nextArrow, 89, 103).at(301, 229).tag(40));
  UI_WIDGET(ccui_Label_cost, ccui_win, caption("铸魂消耗：", 71, 134).tag(42));
  UI_WIDGET(ccui_Image_42, ccui_win, image(frame::goldCoin).lateSize(36, 26).at(168, 134).tag(43));
  UI_WIDGET(ccui_value_1, ccui_win, value("123456", colour::value, 128, 239).tag(44));
  UI_WIDGET(ccui_value_2, ccui_win, value("123456", colour::value, 128, 210).tag(47));
  UI_WIDGET(ccui_value_3, ccui_win, value("123456", colour::value, 128, 180).tag(48));
  // Values 4 to 6 are the next-level counterparts of values 1 to 3, in the same order of attack,
  // life and physical defence.
  UI_WIDGET(ccui_value_4, ccui_win, value("123456", colour::value, 411, 238).tag(49));
  UI_WIDGET(ccui_value_5, ccui_win, value("123456", colour::greenValue, 411, 210).tag(50));
  UI_WIDGET(ccui_value_6, ccui_win, value("123456", colour::greenValue, 411, 180).tag(51));
  // Built without the value helper because the sample, two numbers split by a slash, needs a box
  // of 170 rather than 150.
  UI_WIDGET(ccui_value_gold, ccui_win, label("1234567/999999", 18, colour::value).wrapped(170, 24).at(185, 133, anchor::left).tag(54));
  UI_WIDGET(ccui_Image_arrow1, ccui_win, gain(244).tag(55));
  UI_WIDGET(ccui_Image_arrow2, ccui_win, gain(215).tag(57));
  UI_WIDGET(ccui_Image_arrow3, ccui_win, gain(185).tag(58));

  UI_WIDGET(ccui_btn_sure, ccui_win, pushButton(look::standard, "铸 魂").at(312, 53).tag(63));
  UI_WIDGET(ccui_btn_help, ccui_win, pushButton(look::help).at(578, 487).tag(65));
  // A panel is placed by its lower left corner, unlike the images, which are placed by their
  // centre: 269 + 65 / 2 = 301.5 puts its middle near that of the slot picture at 304.
  UI_WIDGET(ccui_itemLayer1, ccui_win, panel(65, 65).at(269, 417).tag(66));

  // Shown as built, over the next column's attack and life
  UI_WIDGET(ccui_limitLayer, ccui_win, panel(212, 56).at(345, 201).tag(74));
  // The panel holding this text is not hidden in the design, so the owner has to hide it while a
  // next level exists. Hiding it leaves the next column untouched, as that column's widgets are
  // not its children.
  UI_WIDGET(ccui_limit_tip, ccui_limitLayer, label("铸魂等级已达上限", 20, colour::greenValue).at(109, 29).tag(277));
  // The sample names one particular case, two rebirths opening levels up to 40, so it fits no
  // other limit. At y 0 the line is centred on the panel's lower edge and half of it hangs below.
  UI_WIDGET(ccui_limit_tip2, ccui_limitLayer, label("（角色2转解锁强化到40级）", 16, colour::softWarning).at(106, 0).tag(454));

  UI_WIDGET(ccui_Label_level1, ccui_win, caption("等级：", 356, 270).tag(206));
  UI_WIDGET(ccui_Label_ability1_1, ccui_win, caption("攻击：", 356, 242).tag(207));
  UI_WIDGET(ccui_Label_ability2_2, ccui_win, caption("生命：", 356, 213).tag(208));
  UI_WIDGET(ccui_Label_ability3_3, ccui_win, caption("物防：", 356, 182).tag(209));

  // The level rows: a badge and five stars each
  UI_WIDGET(ccui_Image_star1, ccui_win, star(150, 271).tag(210));
  UI_WIDGET(ccui_Image_star2, ccui_win, star(174, 271).tag(212));
  UI_WIDGET(ccui_Image_star3, ccui_win, star(199, 271).tag(213));
  UI_WIDGET(ccui_Image_star4, ccui_win, star(223, 271).tag(214));
  UI_WIDGET(ccui_Image_star5, ccui_win, star(247, 271).tag(215));
  // Stars 6 to 10 form the next level's row, from left to right, so star n + 5 is the counterpart
  // of star n.
  UI_WIDGET(ccui_Image_star6, ccui_win, star(436, 270).tag(216));
  UI_WIDGET(ccui_Image_level1, ccui_win, badge(131, 271).tag(218));
  UI_WIDGET(ccui_Image_level2, ccui_win, badge(416, 270).tag(220));
  UI_WIDGET(ccui_Image_star7, ccui_win, star(459, 270).tag(341));
  UI_WIDGET(ccui_Image_star8, ccui_win, star(482, 270).tag(343));
  UI_WIDGET(ccui_Image_star9, ccui_win, star(505, 270).tag(345));
  UI_WIDGET(ccui_Image_star10, ccui_win, star(528, 270).tag(347));

  // The cost in essence
  UI_WIDGET(ccui_image10, ccui_win, field(150, 483, 135).tag(401));
  UI_WIDGET(ccui_Image_43, ccui_win, image("equipCreateWin_castsoul_soulIcon.png").lateSize(40, 40).at(394, 135).tag(402));
  // Starts at 414, where the 40-wide icon centred at 394 ends.
  UI_WIDGET(ccui_value_soul, ccui_win, value("1234/9999", colour::value, 414, 132).tag(403));

  // A third badge, separate from the two level rows, so the owner has to set it as well. It covers
  // the upper left corner of the item layer at (269, 482).
  UI_WIDGET(ccui_Image_level_top, ccui_win, badge(275, 471).tag(524));  // over the slot holder's corner
};

}  // namespace ccs_ui
