/*
 * Lays out a fixed page of insurance rules on a 328 by 458 frame, as text fragments that only
 * their coordinates join into sentences. Two helpers give plain and highlighted fragments the same
 * size and left anchor, so pieces at the same height read as one line from the smaller x to the
 * larger. Heights grow upwards: rule 1 starts at y 395 and rule 7 ends at y 53. To change a
 * sentence, find its pieces by y, not by member name.
 */
#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The seven rules of equipment insurance; it fits `ccui_desLayer` of the insurance dialog.
/// A line with highlighted words is made of several fragments, which are not created in reading order.
class insuranceDesWin_ExportJson final : public EagerLayout {
  // x is where the text begins, so a following fragment needs the x of the one before plus its
  // width. In rule 3, eleven full-width characters of 16 and about 16 for "3." make 192, and 17 +
  // 192 = 209, where "10次" starts.
  static constexpr LabelDesign rule(Literal words, float x, float y) { return label(words, 16, colour::paleValue).at(x, y, anchor::left); }
  static constexpr LabelDesign stress(Literal words, float x, float y) {
    return label(words, 16, colour::highlightGreen).at(x, y, anchor::left);
  }

 public:
  UI_TOP(ccui_root, panel(328, 458));
  UI_WIDGET(ccui_win, ccui_root, panel(328, 458));
  UI_WIDGET(ccui_desBg, ccui_win, nineSlice(frame::tip, 328, 458).at(164, 229));
  UI_WIDGET(ccui_desBg3, ccui_win, nineSlice(frame::innerPanel, 306, 395).at(164, 212.5));
  UI_WIDGET(ccui_closeBtn, ccui_win, appButton(look::closeInAllStates).at(316, 444));

  UI_WIDGET(ccui_DesLabel, ccui_win, rule("1.有投保的装备触发掉落时：", 17, 395));
  UI_WIDGET(ccui_DesLabel2, ccui_win, stress("70%", 158, 346));
  UI_WIDGET(ccui_DesLabel2_1, ccui_win, rule("A.该装备不会掉落", 30, 372));
  UI_WIDGET(ccui_DesLabel2_2, ccui_win, rule("C.投保钻石会直接发送到击杀者邮箱里", 29, 297));
  UI_WIDGET(ccui_DesLabel2_3, ccui_win, rule("会替代装备掉落", 193, 346));
  UI_WIDGET(ccui_DesLabel2_3_4, ccui_win, rule("并减少1次[投保数]", 29, 324));
  UI_WIDGET(ccui_DesLabel2_3_4_5, ccui_win, rule("2.投保后的装备同样可以进行交易而且", 17, 271));
  UI_WIDGET(ccui_DesLabel2_3_4_5_6, ccui_win, stress("投保不会被清除", 17, 249));
  UI_WIDGET(ccui_DesLabel2_3_4_5_7, ccui_win, rule("3.每件装备的最大投保数为", 17, 223));
  UI_WIDGET(ccui_DesLabel2_3_4_5_6_7, ccui_win, stress("10次", 209, 223));
  UI_WIDGET(ccui_DesLabel2_3_4_5_7_9_10, ccui_win, rule("4.根据装备的基础属性和极品属性，不同装", 17, 196));
  UI_WIDGET(ccui_DesLabel2_3_4_5_7_9_10_11, ccui_win, rule("备投保金额不同，", 17, 174));
  UI_WIDGET(ccui_DesLabel2_3_4_5_7_9_10_11_12, ccui_win, rule("5.投保后的装备放在背包依然有效。", 17, 148));
  UI_WIDGET(ccui_DesLabel2_3_4_5_7_9_10_11_12_13, ccui_win, rule("6.投保过后", 17, 121));
  UI_WIDGET(ccui_DesLabel2_3_4_5_7_9_10_11_12_13_14, ccui_win, stress("，分解或合成都可返还。", 97, 121));

  UI_WIDGET(ccui_titel, ccui_win, label("投保说明", 24, colour::lightGold).at(164, 431));

  // Rule 7 takes three lines, at y 96, 75 and 53. The middle one is joined from pieces at x 17,
  // 146 and 227, so a longer piece there would run into the next.
  UI_WIDGET(ccui_DesLabel2_3_4_5_7_9_10_11_12_0_2, ccui_win, rule("7、玩家执行极品转移，如两件转移装备均", 17, 96));
  UI_WIDGET(ccui_DesLabel2_3_4_5_7_9_10_11_12_0_2_3, ccui_win, rule("有极品投保钻石，", 17, 75));
  UI_WIDGET(ccui_DesLabel2_3_4_5_7_9_10_11_12_0_2_3_4, ccui_win, rule("重新投保。", 17, 53));
  UI_WIDGET(ccui_DesLabel2_3_4_5_7_9_10_11_12_0_1_0, ccui_win, stress("极品颜色越高价格越贵。", 141, 174));
  UI_WIDGET(ccui_DesLabel2_3_4_5_7_9_10_11_12_0_2_3_0, ccui_win, stress("会全额返还", 146, 75));
  UI_WIDGET(ccui_DesLabel2_3_4_5_7_9_10_11_12_0_2_3_0_1, ccui_win, rule("，转移后需", 227, 75));
  // Opens line B, before "70%" at x 158 and the ending at x 193.
  UI_WIDGET(ccui_DesLabel2_2_0, ccui_win, rule("B.单次投保金额的", 29, 345));
};

}  // namespace ccs_ui
