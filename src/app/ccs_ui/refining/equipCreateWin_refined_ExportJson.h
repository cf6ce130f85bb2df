/*
 * Declares one page as a tree of widgets: each entry names a member, its parent and a design that
 * sets look, place and start state. The constexpr helpers hold what repeated parts share, so the
 * entries pass only what differs. Parents stand above their children, and positions count from the
 * parent, so moving a panel carries its contents along. Texts such as "1234" are samples, and
 * nothing here fills or switches a widget; that is the owner's work. The attribute display is
 * split between a panel of its own and the window, so two sets of coordinates must be kept in
 * step.
 */
#pragma once

#include "ccs_ui/designs/forge_parts.h"

namespace ccs_ui {

/// The refine page, for the forge window's page area: the slot cell and the bag button at the top, four image buttons at the top
/// left; the five attribute lines of the slot as they stand beside the lines a refine has rolled, in green; what one refine costs
/// and the buttons "一键洗练" and "洗炼". The keep button "保留", the progress bar, the auto-buy option, the gold-coin cost and the
/// hint for an empty slot start hidden, as do the locks and icons of the lines.
class equipCreateWin_refined_ExportJson final : public EagerLayout {
  // Hiding is part of the helper, so the ten fields built with it start hidden. The two fields of
  // the cost line are built directly and choose for themselves.
  static constexpr ImageDesign field(float x, float y) { return nineSlice(frame::amountField, 100, 24).at(x, y).hidden(); }
  static constexpr ImageDesign gain(float y) { return image(forge::gainArrow).at(531, y); }
  static constexpr ImageDesign mark(float x, float y) { return image("equipCreateWin_refined_mark.png").at(x, y); }
  // One picture fills all three frames, so a change of frame shows no difference.
  static constexpr AppButtonDesign imageButton(Literal frame, float x, float y) { return appButton({frame, frame, frame}).at(x, y); }

  // The lines of the block, on the heights 169, 134, 100, 66 and 32 of its panel
  static constexpr LabelDesign caption(Literal text, float x, float y) {
    // With the left anchor, x is where the caption begins. The left column passes -35, which lies
    // outside the block's panel but inside the window: 45 - 35 = 10.
    return label(text, 18, colour::attributeName).aligned(HAlign::centre).at(x, y, anchor::left);
  }
  static constexpr LabelDesign now(Literal sample, float y) {
    // The box runs from x 88 to 188, but the percentage of the same line begins at 140 or 141. A
    // value wider than about 52 units therefore runs into it before it reaches the wrap width.
    return label(sample, 18, colour::value).wrapped(100, 24).aligned(HAlign::left, VAlign::centre).at(88, y, anchor::left);
  }
  static constexpr LabelDesign rolled(float y) {
    // There is less room here than on the left: the box begins at 382 and the percentage at 427,
    // which leaves 45 units for the value.
    return label("1234", 18, colour::greenValue).wrapped(100, 24).aligned(HAlign::left, VAlign::centre).at(382, y, anchor::left);
  }
  static constexpr LabelDesign percent(float x, float y) {
    return label("（100%）", 18, colour::value).wrapped(100, 24).at(x, y, anchor::left);
  }
  // Icon and lock take nearly the same spot at the left end of a line, x -26 and -27, so showing
  // both on one line puts them on top of each other.
  static constexpr ImageDesign lineIcon(float y) { return stretched("equipCreateWin_refined_icon4.png", 33, 33).at(-26, y).hidden(); }
  static constexpr ImageDesign lock(float y) { return image("equipCreateWin_refined_icon1.png").at(-27, y).hidden(); }

 public:
  UI_TOP(ccui_root, panel(541, 508));
  UI_WIDGET(ccui_win, ccui_root, panel(541, 508).at(1, 0));
  // The background borrows the normal picture of a button look, so a change to that look also
  // changes this page.
  UI_WIDGET(ccui_Bg, ccui_win, image(look::button106.normal).at(272, 257));
  UI_WIDGET(ccui_Bg6, ccui_win, image("equipCreate_itemBG2.png").at(272, 444).hidden());
  UI_WIDGET(ccui_Bg7, ccui_win, image("equipCreateWin_refined_word2.png").at(150, 373).hidden());
  UI_WIDGET(ccui_itembg, ccui_win, nineSlice("equipCreateWin_refined_bg.png", {12, 12, 1, 1}, 540, 170).at(272, 207));

  // Amount fields over the lines, hidden
  UI_WIDGET(ccui_image1, ccui_win, field(220, 265));
  // The fields step by 29 or 30 units while the lines step by about 34. Only the third pair, at
  // 206, is level with its line.
  UI_WIDGET(ccui_image2, ccui_win, field(220, 236));
  UI_WIDGET(ccui_image3, ccui_win, field(220, 206));
  UI_WIDGET(ccui_image4, ccui_win, field(220, 177));
  UI_WIDGET(ccui_image6, ccui_win, field(512, 265));
  UI_WIDGET(ccui_image7, ccui_win, field(512, 236));
  UI_WIDGET(ccui_image8, ccui_win, field(512, 206));
  UI_WIDGET(ccui_image9, ccui_win, field(512, 177));
  UI_WIDGET(ccui_image12, ccui_win, nineSlice(frame::amountField, 212, 24).at(411, 100).hidden());
  UI_WIDGET(ccui_image5, ccui_win, field(220, 147));
  UI_WIDGET(ccui_image10, ccui_win, field(512, 147));

  // The cost line; the goal stands where the hidden gold-coin cost would
  UI_WIDGET(ccui_Label_30, ccui_win, label("洗炼目标：绿色属性", 18, colour::pureGreen).at(314, 101, anchor::left));
  UI_WIDGET(ccui_Label_cost, ccui_win, label("本次消耗：", 18, colour::listHeading).aligned(HAlign::centre).at(75, 101));
  UI_WIDGET(ccui_Image_445, ccui_win, image(frame::goldCoin).at(298, 101).hidden());
  UI_WIDGET(ccui_value_gold, ccui_win, label("123456", 18, colour::value).at(315, 100, anchor::left).hidden());

  // Arrows are children of the window, so their heights are the line heights plus the block's 106:
  // 169 + 106 = 275 for the first, 32 + 106 = 138 for the last.
  UI_WIDGET(ccui_Image_arrow1, ccui_win, gain(275));
  UI_WIDGET(ccui_Image_arrow2, ccui_win, gain(240));
  UI_WIDGET(ccui_Image_arrow3, ccui_win, gain(206));
  UI_WIDGET(ccui_Image_arrow4, ccui_win, gain(172));
  UI_WIDGET(ccui_Image_arrow5, ccui_win, gain(138));

  UI_WIDGET(ccui_btn_sure, ccui_win, appButton(look::second, "洗炼", 20, colour::captionGold).at(319, 40));
  // The member names do not follow the captions: this one is the keep button, and "一键洗练" is on
  // ccui_Button_30. The two centres are only 34 units apart, so they compete for one place.
  UI_WIDGET(ccui_btn_onekey, ccui_win, appButton(look::second, "保留", 20, colour::captionGold).at(149, 41).hidden());
  UI_WIDGET(ccui_itemLayer1, ccui_win, panel(65, 65).at(240, 389));
  UI_WIDGET(ccui_image11, ccui_win, nineSlice(frame::amountField, 120, 24).at(198, 100));
  UI_WIDGET(ccui_Image_36, ccui_win, image(forge::materialIcon).at(136, 101));
  UI_WIDGET(ccui_value_rock, ccui_win, label("123456", 18, colour::value).at(153, 100, anchor::left));
  UI_WIDGET(ccui_Image_41, ccui_win, image("equipCreate_lable_fight.png").at(68, 314));
  UI_WIDGET(ccui_Image_42, ccui_win, image("equipCreateWin_refined_word1.png").at(373, 314));
  UI_WIDGET(ccui_btn_help, ccui_win, appButton(look::help).at(515, 483));

  // The refine progress; its parts stand above the layer's own height
  UI_WIDGET(ccui_refinedBarLayer, ccui_win, panel(240, 30).at(195, 324).hidden());
  // At height 49 in a layer 30 high, the bar would be cut away if the layer clipped its children.
  // In the window it stands at 324 + 49 = 373.
  UI_WIDGET(ccui_barBg, ccui_refinedBarLayer, image("equipCreateWin_barBg.png").at(110, 49));
  UI_WIDGET(ccui_refinedBar, ccui_refinedBarLayer, loadingBar("equipCreateWin_blueBar.png", 196, 12).at(110, 49));
  // Hidden on its own account as well as through its layer: showing the layer brings up the bar
  // but not this number.
  UI_WIDGET(ccui_bar_lable, ccui_refinedBarLayer, label("100", 16, colour::white).at(112, 50).hidden());

  UI_WIDGET(ccui_tips, ccui_win, label("该装备格子需要穿戴装备才能进行洗炼操作", 20, colour::white).at(315, 214).hidden());

  // The attribute block: the lines as they stand on the left, rolled on the right
  UI_WIDGET(ccui_hideLayer, ccui_win, panel(500, 200).at(45, 106));
  UI_WIDGET(ccui_Label_level, ccui_hideLayer, caption("最大物理攻击：", -35, 169));
  UI_WIDGET(ccui_Label_ability1, ccui_hideLayer, caption("技能伤害追加：", -35, 134));
  UI_WIDGET(ccui_Label_ability2, ccui_hideLayer, caption("1转开启：", -35, 100));
  UI_WIDGET(ccui_Label_ability3, ccui_hideLayer, caption("3转开启：", -35, 66));
  UI_WIDGET(ccui_Label_ability4, ccui_hideLayer, caption("5转开启：", -35, 32));
  UI_WIDGET(ccui_Image_39, ccui_hideLayer, image("com_arrow22.png").at(243, 90));
  UI_WIDGET(ccui_value_1, ccui_hideLayer, now("1234", 169));
  UI_WIDGET(ccui_value_2, ccui_hideLayer, now("1234", 134));
  UI_WIDGET(ccui_value_3, ccui_hideLayer, now("1234", 100));
  UI_WIDGET(ccui_value_4, ccui_hideLayer, label("1234", 18, colour::value).wrapped(100, 24).at(88, 66, anchor::left));  // set at the top
  UI_WIDGET(ccui_value_5, ccui_hideLayer, now("1245", 32));
  UI_WIDGET(ccui_value_6, ccui_hideLayer, rolled(169));
  UI_WIDGET(ccui_value_7, ccui_hideLayer, rolled(134));
  UI_WIDGET(ccui_value_8, ccui_hideLayer, rolled(100));
  UI_WIDGET(ccui_value_10, ccui_hideLayer, rolled(32));
  UI_WIDGET(ccui_Label_level_1, ccui_hideLayer, caption("最大物理攻击：", 260, 169));
  UI_WIDGET(ccui_Label_ability1_1, ccui_hideLayer, caption("技能伤害追加：", 260, 134));
  UI_WIDGET(ccui_Label_ability2_2, ccui_hideLayer, caption("攻击属性：", 260, 100));
  UI_WIDGET(ccui_Label_ability3_3, ccui_hideLayer, caption("攻击属性：", 260, 66));
  UI_WIDGET(ccui_Label_ability4_4, ccui_hideLayer, caption("攻击属性：", 260, 32));
  UI_WIDGET(ccui_Image_6, ccui_hideLayer, lineIcon(175));
  UI_WIDGET(ccui_Image_7, ccui_hideLayer, lineIcon(137));
  UI_WIDGET(ccui_Image_8, ccui_hideLayer, lineIcon(99));
  UI_WIDGET(ccui_Image_9, ccui_hideLayer, lineIcon(62));
  UI_WIDGET(ccui_Image_10, ccui_hideLayer, lineIcon(23));
  UI_WIDGET(ccui_Image_lock1, ccui_hideLayer, lock(175));
  UI_WIDGET(ccui_Image_lock2, ccui_hideLayer, lock(137));
  UI_WIDGET(ccui_Image_lock3, ccui_hideLayer, lock(99));
  // The rolled value of the fourth line, declared apart from its neighbours.
  UI_WIDGET(ccui_value_9, ccui_hideLayer, rolled(66));
  UI_WIDGET(ccui_Image_lock4, ccui_hideLayer, lock(63));
  UI_WIDGET(ccui_Image_lock5, ccui_hideLayer, lock(23));
  UI_WIDGET(ccui_percent1, ccui_hideLayer, percent(140, 169));
  UI_WIDGET(ccui_percent2, ccui_hideLayer, percent(140, 134));
  UI_WIDGET(ccui_percent3, ccui_hideLayer, percent(141, 100));
  UI_WIDGET(ccui_percent4, ccui_hideLayer, percent(140, 66));
  UI_WIDGET(ccui_percent5, ccui_hideLayer, percent(140, 32));
  UI_WIDGET(ccui_percent6, ccui_hideLayer, percent(427, 169));
  UI_WIDGET(ccui_percent7, ccui_hideLayer, percent(427, 134));
  UI_WIDGET(ccui_percent8, ccui_hideLayer, percent(427, 100));
  UI_WIDGET(ccui_percent9, ccui_hideLayer, percent(427, 66));
  UI_WIDGET(ccui_percent10, ccui_hideLayer, percent(427, 32));

  UI_WIDGET(ccui_Image_jiantou, ccui_win, image("equipCreateWin_refined_icon5.png").scaled(0.6333332F, 0.599999964F).at(519, 318));

  // A mark at the right end of each line
  UI_WIDGET(ccui_mark1, ccui_win, mark(283, 275).hidden());
  UI_WIDGET(ccui_mark2, ccui_win, mark(283, 240));
  UI_WIDGET(ccui_mark3, ccui_win, mark(283, 206));
  UI_WIDGET(ccui_mark4, ccui_win, mark(283, 172));
  UI_WIDGET(ccui_mark5, ccui_win, mark(283, 138));
  UI_WIDGET(ccui_mark6, ccui_win, mark(525, 275));
  UI_WIDGET(ccui_mark7, ccui_win, mark(525, 240));
  UI_WIDGET(ccui_mark8, ccui_win, mark(525, 206));
  UI_WIDGET(ccui_mark9, ccui_win, mark(525, 172));
  UI_WIDGET(ccui_mark10, ccui_win, mark(525, 138));

  // Centred on the same point as the bag button, hence the explicit anchor.
  UI_WIDGET(ccui_oneLayer, ccui_win, panel(102, 102).at(433, 439, anchor::centre));
  UI_WIDGET(ccui_onceBtn, ccui_win, appButton({"equipCreateWin_refined_bag.png"}).at(433, 439));
  UI_WIDGET(ccui_btn1, ccui_win, imageButton("equipCreateWin_refined_btn1.png", 29, 477));
  // From here the picture numbers run one ahead of the member numbers.
  UI_WIDGET(ccui_btn2, ccui_win, imageButton("equipCreateWin_refined_btn3.png", 29, 412));
  UI_WIDGET(ccui_btn3, ccui_win, imageButton("equipCreateWin_refined_btn4.png", 84, 477));
  UI_WIDGET(ccui_btn4, ccui_win, imageButton("equipCreateWin_refined_btn5.png", 84, 408));
  UI_WIDGET(ccui_way, ccui_win, image("equipCreateWin_refined_ItemWay2.png").at(456, 40));  // an image, not a button
  // The check box and its caption lie in the same strip as the keep and "一键洗练" buttons, so showing
  // them calls for those buttons to give way.
  UI_WIDGET(ccui_CheckBox, ccui_win, checkBox(look::tick).nineSliced(40, 40).at(193, 40).hidden());
  UI_WIDGET(ccui_Label_31, ccui_win, label("道具不足自动购买", 18, colour::value).at(91, 40).hidden());
  UI_WIDGET(ccui_Button_30, ccui_win, appButton(look::standard, "一键洗练").at(183, 40));
};

}  // namespace ccs_ui
