#pragma once

#include "ccs_ui/designs/trading_parts.h"

namespace ccs_ui {

/// The top-grade trade window with six quality tabs down the outside of its left edge, each with a full mark, around a holder for
/// the buy, put-in or recycle page. At its foot: help, a hidden career filter in two versions, the diamond and ingot balances, and
/// the "购买" and "回收" buttons.
class dragonHighestGradeWin_main_ExportJson final : public EagerLayout {
  static constexpr ImageDesign full(float y) { return image("dragonHighestGradeWin_full2.png").at(4.5, y); }
  static constexpr CheckBoxDesign box(float x, float y) { return checkBox(look::tick).nineSliced(40, 40).at(x, y); }
  static constexpr LabelDesign caption(Literal text, float x, float y) { return label(text, 18, colour::body).at(x, y, anchor::left); }
  static constexpr ImageDesign field(float width, float x) { return nineSlice(frame::amountField, width, 28).at(x, 47, anchor::left); }
  static constexpr LabelDesign balance(float x) { return label("100", 16, colour::paleValue).at(x, 47, anchor::left); }

 public:
  UI_TOP(ccui_root, panel(916, 580));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(916, 580));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(frame::window, 916, 580).at(463, 286));
  UI_WIDGET(ccui_titleBg, ccui_win, nineSlice(frame::wideTitlePlate, 500, 58).at(463, 586));
  UI_WIDGET(ccui_closeBtn, ccui_win, appButton(look::close).at(906, 569));
  UI_WIDGET(ccui_title, ccui_win, label("极品交易", 22, colour::windowTitle).at(463, 575));

  UI_WIDGET(ccui_Btn1, ccui_win, trading::gradeTab("白色", 478));
  UI_WIDGET(ccui_full1, ccui_Btn1, full(43.5));
  UI_WIDGET(ccui_Btn2, ccui_win, trading::gradeTab("绿色", 414));
  UI_WIDGET(ccui_full2, ccui_Btn2, full(42.5));

  UI_WIDGET(ccui_Layer, ccui_win, panel(890, 450).at(18, 90));
  UI_WIDGET(ccui_retrieveBtn, ccui_win, appButton(look::standard, "回收").at(831, 45));
  UI_WIDGET(ccui_buyBtn, ccui_win, appButton(look::second, "购买").at(681, 45));

  // Two versions of the career filter in one place, both for the owner to show
  UI_WIDGET(ccui_careerLayer, ccui_win, panel(200, 60).at(82, 12).hidden());
  UI_WIDGET(ccui_CheckBox, ccui_careerLayer, box(52, 34));
  UI_WIDGET(ccui_title_0, ccui_careerLayer, caption("显示本职业", 76, 34));
  UI_WIDGET(ccui_careerLayer2, ccui_win, panel(320, 60).at(82, 12).hidden());
  UI_WIDGET(ccui_CheckBox1000, ccui_careerLayer2, box(40, 36));
  UI_WIDGET(ccui_career1000, ccui_careerLayer2, caption("战士", 64, 36));
  UI_WIDGET(ccui_CheckBox2000, ccui_careerLayer2, box(138, 36));
  UI_WIDGET(ccui_career2000, ccui_careerLayer2, caption("法师", 162, 36));
  UI_WIDGET(ccui_CheckBox3000, ccui_careerLayer2, box(240, 36));
  UI_WIDGET(ccui_career3000, ccui_careerLayer2, caption("道士", 264, 36));

  // The balances: diamonds, then ingots with their plus button
  UI_WIDGET(ccui_Image_18, ccui_win, field(106, 293));
  UI_WIDGET(ccui_gold, ccui_win, image(frame::diamond).at(294, 47));
  UI_WIDGET(ccui_goldNum, ccui_win, balance(312));
  UI_WIDGET(ccui_whyBtn, ccui_win, appButton(look::help).at(53, 48));
  UI_WIDGET(ccui_Image_18_0, ccui_win, field(120, 122));
  UI_WIDGET(ccui_gold2, ccui_win, image(frame::ingot).at(121, 47));
  UI_WIDGET(ccui_addBtrn, ccui_win, appButton(look::plus).at(242, 47));
  UI_WIDGET(ccui_goldNum2, ccui_win, balance(139));
  UI_WIDGET(ccui_way, ccui_win, image("dragonHighestGradeWin_word1.png").at(520, 44).hidden());

  UI_WIDGET(ccui_Btn3, ccui_win, trading::gradeTab("蓝色", 350));
  UI_WIDGET(ccui_full3, ccui_Btn3, full(43.5));
  UI_WIDGET(ccui_Btn4, ccui_win, trading::gradeTab("紫色", 287));
  UI_WIDGET(ccui_full4, ccui_Btn4, full(42.5));
  UI_WIDGET(ccui_Btn5, ccui_win, trading::gradeTab("橙色", 223));
  UI_WIDGET(ccui_full5, ccui_Btn5, full(43.5));
  UI_WIDGET(ccui_Btn6, ccui_win, trading::gradeTab("红色", 160));
  UI_WIDGET(ccui_full6, ccui_Btn6, full(42.5));
};

}  // namespace ccs_ui
