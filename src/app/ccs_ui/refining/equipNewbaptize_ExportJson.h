#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The refining window "洗 炼", over the whole screen: on the left the slot for the piece under "放入装备", its name, the refine
/// degree and what refining takes in refine stones and gold coins; on the right the combat power now and after refining over the
/// attribute panel, which takes one attribute row a line. The rules button "规则" and the buttons "洗 炼" and "保 留" stand below.
/// Every value is empty until the owner writes it.
class equipNewbaptize_ExportJson final : public ReportingLayout {
  static constexpr LabelDesign heading(Literal text, float y) { return label(text, 20, colour::headingCream).at(25, y, anchor::left); }
  static constexpr LabelDesign value(float x, float y) { return label("", 20, colour::white).at(x, y, anchor::left); }
  static constexpr ImageDesign line(float x) { return nineSlice("equipNewbaptize_line.png", {8, 3, 1, 1}, 220, 3).at(x, 287); }
  static constexpr ButtonLook redButton{"com_redBtn44.png", "com_redBtn44.png", "com_btnStyle2NG.png", 20, colour::captionLight};

 public:
  UI_REPORTING(equipNewbaptize_ExportJson, "commonUI0", "equipNewbaptize0");

  UI_TOP(ccui_root, panel(960, 640).tag(3));
  UI_WIDGET(ccui_win, ccui_root, panel(960, 640).tag(4));
  UI_TINTED_LAYER(ccui_win, colour::paleBlueLayer, 100);
  UI_WIDGET(ccui_titleBg, ccui_win, image("com_winTitleBg.png").lateSize(961, 64).at(480, 608).tag(5));
  UI_WIDGET(ccui_Label_5, ccui_titleBg, label("洗 炼", 24, colour::headingCream).at(480.5F, 32).tag(8));
  UI_WIDGET(ccui_Bg, ccui_win, image("com_winBg.png").lateSize(960, 577).at(480, 289).tag(7));
  UI_WIDGET(ccui_mainBg, ccui_win, nineSlice("mainFrameBg10.png", {195, 244, 1, 1}, 920, 446).at(480, 328).tag(9));
  UI_WIDGET(ccui_Image_8, ccui_win, nineSlice(frame::propertyPanel.name, {47, 38, 1, 1}, 860, 350).at(479, 364).tag(11));
  UI_WIDGET(ccui_closeBtn, ccui_win, image("mainCloseBtn.png").lateSize(48, 48).at(931, 607).tag(10));  // an image, not a button

  // The piece and what refining it takes
  UI_WIDGET(ccui_leftLayer, ccui_win, panel(360, 354).at(42, 192).tag(13));
  UI_WIDGET(ccui_leftBg, ccui_leftLayer, image("equipNewbaptize_Bg.png").lateSize(356, 343).at(178, 178).tag(12));
  UI_WIDGET(ccui_equipName, ccui_leftLayer, label("", 20, colour::listHeading).at(161, 159).tag(14));
  UI_SHADOWED(ccui_Label_12, ccui_leftLayer, heading("洗炼程度", 112).tag(15));
  UI_WIDGET(ccui_Label_12_0, ccui_leftLayer, heading("需要洗炼石", 71).tag(17));
  UI_WIDGET(ccui_Label_12_0_1, ccui_leftLayer, heading("需要金币", 31).tag(19));
  UI_WIDGET(ccui_Label_12_1, ccui_leftLayer, label("放入装备", 20, colour::lightText).at(121, 315, anchor::left).tag(21));
  UI_WIDGET(ccui_ProgressBarBg, ccui_leftLayer, nineSlice("com_barBg.png", {37, 9, 1, 1}, 172, 18).at(212, 111).tag(26));
  UI_WIDGET(ccui_ProgressBar, ccui_leftLayer, loadingBar("equipNewbaptize_greenBar.png", 172, 11).percent(0).at(212, 111).tag(25));
  UI_WIDGET(ccui_ProgressBarNum, ccui_leftLayer, label("", 18, colour::white).at(211, 111).tag(27));
  UI_WIDGET(ccui_stoneNum, ccui_leftLayer, value(143, 71).tag(24));
  UI_WIDGET(ccui_coinNum, ccui_leftLayer, value(124, 31).tag(22));
  UI_WIDGET(ccui_itemLayer, ccui_leftLayer, panel(72, 72).at(124, 201).tag(63));

  // The combat power now and after refining, over the attribute rows
  UI_WIDGET(ccui_rightLayer, ccui_win, panel(490, 335).at(407, 201).tag(28));
  UI_WIDGET(ccui_line1, ccui_rightLayer, line(129).tag(29));
  UI_WIDGET(ccui_line2, ccui_rightLayer, line(380).tag(34));
  UI_WIDGET(ccui_Label_25, ccui_rightLayer, label("当前战力：", 20, colour::white).at(69, 310).tag(35));
  UI_WIDGET(ccui_Label_25_0, ccui_rightLayer, label("洗炼战力：", 20, colour::white).at(321, 310).tag(37));
  UI_WIDGET(ccui_powerNum1, ccui_rightLayer, label("", 20, colour::white).at(167, 310).tag(39));
  UI_WIDGET(ccui_powerNum2, ccui_rightLayer, label("", 20, colour::highlightGreen).at(414, 310).tag(43));
  UI_WIDGET(ccui_arrowIcon, ccui_rightLayer,
            image("com_arrow1.png").scaled(0.6999999F, 0.5999999F).lateSize(20.999997F, 28.1999953F).at(469, 311).tag(44));
  UI_WIDGET(ccui_attriPanel, ccui_rightLayer, panel(470, 260).at(18, 19).tag(48));

  // The rules button's caption is a label of its own, a child of the button
  UI_WIDGET(ccui_helpBtn, ccui_win, pushButton({"mainBtn1.png", "mainBtn1.png", "mainBtn1.png"}).at(73, 148).tag(58));
  UI_WIDGET(ccui_Label_12, ccui_helpBtn, label("规则", 18, {209, 174, 103}).at(68, 21).tag(59));
  UI_WIDGET(ccui_baptizeBtn, ccui_win, pushButton(redButton, "洗 炼").at(588, 152).tag(60));
  UI_WIDGET(ccui_keepBtn, ccui_win, pushButton(redButton, "保 留").at(810, 152).tag(62));
  UI_WIDGET(ccui_win2, ccui_win, panel(960, 640).tag(1143));
};

}  // namespace ccs_ui
