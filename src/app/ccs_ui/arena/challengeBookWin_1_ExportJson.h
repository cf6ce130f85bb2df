/*
 * Keeps three panels in one window and starts with the challenge panel shown and the other two
 * hidden, so changing tabs means showing one panel and hiding the rest. The title, close button,
 * help button and tabs belong to the window and stay through each change. Deposits, choices and
 * counts are plain widgets here; what they mean when pressed is for the owner to decide.
 */
#pragma once

#include "ccs_ui/designs/arena_parts.h"

namespace ccs_ui {

/// The challenge letter, with which a player challenges another to a duel for a deposit. Three tabs at its left edge name its
/// panels: the challenge with its deposit and three ways of choosing the opponent, the settings, and the reports. The owner gives
/// the window its background.
class challengeBookWin_1_ExportJson final : public EagerLayout {
  /// The deposits show the disabled frame until they are pressed.
  static constexpr ButtonLook deposit{"com_106_btn3.png", "com_106_btn1.png", "com_106_btn2.png", 18, {218, 206, 132}};

  // The three boxes are separate widgets that this class does not group, so if one tick is to
  // clear the others, the owner has to do it.
  static constexpr CheckBoxDesign choiceBox(float x, float y) { return checkBox(look::tick).nineSliced(26, 26).at(x, y); }
  // Starts at about x 48 and must end before the field: the longest text, seven characters at size
  // 18, takes 126 units and ends near 174, ahead of the field at 193.
  static constexpr LabelDesign choice(Literal text, float x, float y) { return label(text, 18, colour::tipText).at(x, y, anchor::left); }
  static constexpr ImageDesign field(float x, float y) { return image(arena::letterField).at(x, y, anchor::left); }
  /// Points down: the common left arrow, mirrored and turned.
  static constexpr ImageDesign dropArrow(float y) { return image("com_arrow3.png").flippedX().rotated(90).at(380, y, anchor::left); }
  static constexpr AppButtonDesign depositButton(Literal caption, float x) { return appButton(deposit, caption).at(x, 213); }
  // The numbers do not follow the order on screen: from the top down the tabs are label1 at 347,
  // label3 at 286 and label2 at 225. Each number does match its panel, so label2 goes with Layer2.
  static constexpr AppButtonDesign tab(Literal caption, float y) { return appButton(look::tab, caption).at(-7, y); }
  // A tick means refusal, so an empty box lets that kind of challenge through.
  static constexpr CheckBoxDesign refusal(float y) { return checkBox(look::tick).nineSliced(40, 40).at(98, y); }
  static constexpr LabelDesign refusalText(Literal text, float y) { return label(text, 18, {218, 206, 148}).at(120, y, anchor::left); }

 public:
  UI_TOP(ccui_root, panel(712, 480));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(712, 480));
  UI_WIDGET(ccui_bg, ccui_win, emptyImage().at(356, 241));
  UI_WIDGET(ccui_Image_4, ccui_win, arena::letterTitlePicture());

  // The challenge
  UI_WIDGET(ccui_Layer1, ccui_win, panel(620, 230).at(46, 166));
  // Each way of choosing has a row panel 65 high, set 63 above the next, so its box, text and
  // field can be moved or hidden together.
  UI_WIDGET(ccui_choiceLayer1, ccui_Layer1, panel(610, 65).at(6, 127));
  UI_WIDGET(ccui_CheckBox1, ccui_choiceLayer1, choiceBox(27, 30));
  UI_WIDGET(ccui_Label_6_2, ccui_choiceLayer1, choice("选择范围挑战", 48, 31));
  UI_WIDGET(ccui_areaBg, ccui_choiceLayer1, field(190, 31));
  // The picture turns about its left anchor and so hangs down from the given point; that is why y
  // is 15 above the field's, 46 against 31 here and 48 against 33 in the third row.
  UI_WIDGET(ccui_areaArrow, ccui_choiceLayer1, dropArrow(46));
  UI_WIDGET(ccui_choiceLayer2, ccui_Layer1, panel(610, 65).at(6, 64));
  UI_WIDGET(ccui_CheckBox2, ccui_choiceLayer2, choiceBox(26, 28));
  UI_WIDGET(ccui_Label_6_2_3, ccui_choiceLayer2, choice("指定玩家挑战", 47, 28));
  // Starts at 415 and runs across the search button centred at 465, so the two cannot be shown
  // together where they stand. The limit of five levels is only text here.
  UI_WIDGET(ccui_Label_6_2_4_5, ccui_choiceLayer2, label("（双方等级差不超过5级）", 16, {255, 0, 11}).at(415, 29, anchor::left).hidden());
  UI_WIDGET(ccui_nameBg, ccui_choiceLayer2, field(190, 28));
  UI_WIDGET(ccui_findBtn, ccui_choiceLayer2, appButton(look::second106, "搜索", 20, colour::captionPeach).at(465, 28));
  UI_WIDGET(ccui_choiceLayer3, ccui_Layer1, panel(610, 65).at(6, 1));
  UI_WIDGET(ccui_CheckBox3, ccui_choiceLayer3, choiceBox(26, 32));
  UI_WIDGET(ccui_Label_6_2_3_4, ccui_choiceLayer3, choice("向我的仇人挑战", 48, 33));
  UI_WIDGET(ccui_peopleBg, ccui_choiceLayer3, field(193, 33));
  UI_WIDGET(ccui_peopleArrow, ccui_choiceLayer3, dropArrow(48));

  UI_WIDGET(ccui_Label_6, ccui_Layer1, label("请选择挑战押金：", 16, {0, 254, 24}).at(90, 213));
  // Amount and currency appear only in the captions: the first two buttons are in 元宝 and the last
  // two in 钻石, so the button's number has to be matched to both.
  UI_WIDGET(ccui_goldbtn1, ccui_Layer1, depositButton("100元宝", 209));
  UI_WIDGET(ccui_goldbtn2, ccui_Layer1, depositButton("300元宝", 320));
  UI_WIDGET(ccui_goldbtn3, ccui_Layer1, depositButton("100钻石", 430));
  UI_WIDGET(ccui_goldbtn4, ccui_Layer1, depositButton("300钻石", 540));

  // Below the panel, though it holds them
  UI_WIDGET(ccui_Label_6_2_5_6_8, ccui_Layer1, label("今日挑战次数", 16, colour::captionYellow).at(243, -89, anchor::left));
  // The caption before it is six characters at size 16, 96 units from 243, and so ends near 339; a
  // longer caption would run into this number.
  UI_WIDGET(ccui_number, ccui_Layer1, label("100", 16, {18, 255, 51}).at(345, -89, anchor::left));
  // A negative y puts the button at 166 - 48 = 118 in the window. As a child of the panel it
  // vanishes with it on a change of tab, but the panel must not clip its children or the button
  // would be cut away.
  UI_WIDGET(ccui_challengeBtn, ccui_Layer1, appButton(look::button137, "发起挑战", 20, colour::captionYellow).at(307, -48));
  // The cooldown's caption and value are hidden one by one, so both have to be shown and hidden
  // together.
  UI_WIDGET(ccui_title_time, ccui_Layer1, label("冷却时间：", 16, arena::letterGrey).at(383, -49, anchor::left).hidden());
  UI_WIDGET(ccui_time, ccui_Layer1, label("100", 16, colour::brightGreen).at(465, -49, anchor::left).hidden());
  UI_WIDGET(ccui_layerline1, ccui_Layer1, image(arena::letterLine).at(309, -4));

  UI_WIDGET(ccui_closeBtn, ccui_win, arena::letterClose());
  UI_WIDGET(ccui_whyBtn, ccui_win, arena::letterHelp());
  UI_WIDGET(ccui_label1, ccui_win, tab("挑战", 347));
  UI_WIDGET(ccui_label2, ccui_win, tab("设置", 225));
  UI_WIDGET(ccui_label3, ccui_win, tab("战报", 286));

  // The settings
  UI_WIDGET(ccui_Layer2, ccui_win, panel(620, 230).at(47, 167).hidden());
  UI_WIDGET(ccui_CheckBox_set1, ccui_Layer2, refusal(165));
  UI_WIDGET(ccui_CheckBox_set2, ccui_Layer2, refusal(91));
  UI_WIDGET(ccui_Label_39, ccui_Layer2, refusalText("拒绝范围挑战（你不会接受到其他玩家发起的范围挑战）", 165));
  UI_WIDGET(ccui_Label_39_0, ccui_Layer2, refusalText("拒绝指定挑战（你不会接受到其他玩家发起的指定挑战）", 91));

  // The reports
  UI_WIDGET(ccui_Layer3, ccui_win, panel(620, 400).at(46, 6).hidden());
  // Fills the top of a panel 400 high, from 140 to 400, leaving the strip beneath for the dividing
  // line at 136 and the button at 93.
  UI_WIDGET(ccui_sLayer, ccui_Layer3, panel(620, 260).at(0, 140));
  UI_WIDGET(ccui_xuanzhanBtn, ccui_Layer3, appButton(look::button137, "前往宣战", 20, colour::captionYellow).at(310, 93));
  // Lies within the list's area but is the list's sibling, so clearing or scrolling the list does
  // not affect it. It starts visible, and the owner has to hide it when rows take its place.
  UI_WIDGET(ccui_zwzb, ccui_Layer3, image("challengeBook_zb.png").at(310, 285));
  UI_WIDGET(ccui_layerline3, ccui_Layer3, image(arena::letterLine).at(309, 136));
};

}  // namespace ccs_ui
