#pragma once

#include "ccs_ui/designs/trading_parts.h"

namespace ccs_ui {

/// The top-grade trade window with eight quality tabs down its left edge, each with a full mark, around a holder for the buy,
/// put-in or recycle page; the eighth tab is for the owner to show. At its foot: help, the career filter, the ingot and diamond
/// balances, a word picture and the "购买" and "回收" buttons.
class highestGradeWin_main_ExportJson final : public EagerLayout {
  static constexpr ImageDesign full() { return image("highestGradeWin_full2.png").at(4.5, 43.5); }
  static constexpr CheckBoxDesign box(float x) { return checkBox(look::tick).nineSliced(40, 40).at(x, 34); }
  static constexpr LabelDesign caption(Literal text, float x) { return label(text, 18, colour::body).at(x, 34, anchor::left); }
  // The balances stand one above the other, the ingots on top.
  static constexpr ImageDesign field(float width, float y) { return nineSlice(frame::amountField, width, 28).at(392, y, anchor::left); }
  static constexpr LabelDesign balance(float y) { return label("100", 16, colour::paleValue).at(410, y, anchor::left); }

 public:
  UI_TOP(ccui_root, panel(916, 580));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(916, 580));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(frame::window, 916, 580).at(463, 286));
  UI_WIDGET(ccui_titleBg, ccui_win, nineSlice(frame::wideTitlePlate, 500, 58).at(463, 586));
  UI_WIDGET(ccui_closeBtn, ccui_win, appButton(look::close).at(906, 569));
  UI_WIDGET(ccui_title, ccui_win, label("极品交易", 22, colour::windowTitle).at(463, 575));

  UI_WIDGET(ccui_Btn1, ccui_win, trading::gradeTab("白色", 505));
  UI_WIDGET(ccui_full1, ccui_Btn1, full());
  UI_WIDGET(ccui_Btn2, ccui_win, trading::gradeTab("绿色", 445));
  UI_WIDGET(ccui_full2, ccui_Btn2, full());

  UI_WIDGET(ccui_Layer, ccui_win, panel(890, 450).at(18, 90));
  UI_WIDGET(ccui_retrieveBtn, ccui_win, appButton(look::standard, "回收").at(831, 45));
  UI_WIDGET(ccui_buyBtn, ccui_win, appButton(look::second, "购买").at(681, 45));

  // The career filter, and in its place a version with a box for each career
  UI_WIDGET(ccui_careerLayer, ccui_win, panel(200, 60).at(82, 12));
  UI_WIDGET(ccui_CheckBox, ccui_careerLayer, box(40));
  UI_WIDGET(ccui_title_0, ccui_careerLayer, caption("显示本职业", 64));
  UI_WIDGET(ccui_careerLayer2, ccui_win, panel(320, 60).at(82, 12).hidden());
  UI_WIDGET(ccui_CheckBox1000, ccui_careerLayer2, box(40));
  UI_WIDGET(ccui_career1000, ccui_careerLayer2, caption("战士", 64));
  UI_WIDGET(ccui_CheckBox2000, ccui_careerLayer2, box(140));
  UI_WIDGET(ccui_career2000, ccui_careerLayer2, caption("法师", 164));
  UI_WIDGET(ccui_CheckBox3000, ccui_careerLayer2, box(240));
  UI_WIDGET(ccui_career3000, ccui_careerLayer2, caption("道士", 264));

  UI_WIDGET(ccui_Image_18, ccui_win, field(106, 28));
  UI_WIDGET(ccui_gold, ccui_win, image(frame::diamond).at(392, 28));
  UI_WIDGET(ccui_goldNum, ccui_win, balance(28));
  UI_WIDGET(ccui_whyBtn, ccui_win, appButton(look::help).at(53, 45));
  UI_WIDGET(ccui_Image_18_0, ccui_win, field(120, 62));
  UI_WIDGET(ccui_gold2, ccui_win, image(frame::ingot).at(392, 62));
  UI_WIDGET(ccui_addBtrn, ccui_win, appButton(look::plus).at(512, 62));
  UI_WIDGET(ccui_goldNum2, ccui_win, balance(62));
  UI_WIDGET(ccui_way, ccui_win, image("highestGradeWin_word1.png").at(572, 45));

  UI_WIDGET(ccui_Btn3, ccui_win, trading::gradeTab("蓝色", 385));
  UI_WIDGET(ccui_full3, ccui_Btn3, full());
  UI_WIDGET(ccui_Btn4, ccui_win, trading::gradeTab("紫色", 325));
  UI_WIDGET(ccui_full4, ccui_Btn4, full());
  UI_WIDGET(ccui_Btn5, ccui_win, trading::gradeTab("橙色", 265));
  UI_WIDGET(ccui_full5, ccui_Btn5, full());
  UI_WIDGET(ccui_Btn6, ccui_win, trading::gradeTab("红色", 205));
  UI_WIDGET(ccui_full6, ccui_Btn6, full());
  UI_WIDGET(ccui_Btn7, ccui_win, trading::gradeTab("幻红色", 145));
  UI_WIDGET(ccui_full7, ccui_Btn7, full());
  UI_WIDGET(ccui_Btn8, ccui_win, trading::gradeTab("炫红色", 85).hidden());
  UI_WIDGET(ccui_full8, ccui_Btn8, full());
};

}  // namespace ccs_ui
