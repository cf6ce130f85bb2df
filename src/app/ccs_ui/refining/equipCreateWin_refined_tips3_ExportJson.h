#pragma once

#include "ccs_ui/designs/forge_parts.h"

namespace ccs_ui {

/// The tip "提示" that sets a slot's refine stage beside the next one: the highest quality, the progress cap and the rebirth asked
/// for, each side under its heading, with an arrow between. Below lies an empty layer for the owner's content, and the refine
/// rules, hidden; the third and fourth rules share one line.
class equipCreateWin_refined_tips3_ExportJson final : public ReportingLayout {
  static constexpr LabelDesign row(Literal text, float x, float y) { return label(text, 16, colour::body).at(x, y, anchor::left); }
  static constexpr LabelDesign next(Literal text, float y, Colour colour) { return label(text, 16, colour).at(392, y, anchor::left); }
  static constexpr LabelDesign rule(Literal text, float y) { return label(text, 16, colour::windowTitle).at(23, y, anchor::left).hidden(); }

 public:
  UI_REPORTING(equipCreateWin_refined_tips3_ExportJson, "commonUI0", "equipsCommon0", "equipCreateWin_refined0");

  UI_TOP(ccui_root, panel(496, 377).tag(999));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(496, 377).tag(1000));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(frame::tip, 496, 377).at(248, 187).tag(1001));
  UI_WIDGET(ccui_bg_0, ccui_win, stretched(frame::tipTitleBar, 486, 32).at(248, 353).tag(1003));
  UI_WIDGET(ccui_Label_5, ccui_win, label("提示", 20, colour::tipTitle).at(248, 353).tag(1004));
  UI_WIDGET(ccui_Image_6, ccui_win, nineSlice(frame::tipPanel, 457, 108).at(248, 285).tag(1005));
  UI_WIDGET(ccui_Image_6_0, ccui_win, nineSlice(frame::tipPanel, 457, 198).at(248, 113).tag(1007));

  // The stage now and next
  UI_WIDGET(ccui_Image_9, ccui_win, image("equipCreateWin_refined_word3.png").lateSize(134, 19).at(114, 323).tag(1008));
  UI_WIDGET(ccui_Image_9_0, ccui_win, image("equipCreateWin_refined_word4.png").lateSize(134, 19).at(373, 323).tag(1010));
  UI_WIDGET(ccui_Label_13, ccui_win, row("最高品质：", 54, 300).tag(1012));
  UI_WIDGET(ccui_Label_13_0, ccui_win, row("进度上限：", 54, 274).tag(1014));
  UI_WIDGET(ccui_Label_13_0_1, ccui_win, row("转生要求：", 54, 248).tag(1016));
  UI_WIDGET(ccui_Label1, ccui_win, row("最高品质：", 133, 300).tag(1020));
  UI_WIDGET(ccui_Label2, ccui_win, row("进度上限：", 133, 274).tag(1021));
  UI_WIDGET(ccui_Label3, ccui_win, row("转生要求：", 133, 248).tag(1022));
  UI_WIDGET(ccui_Label_13_1, ccui_win, row("最高品质：", 312, 300).tag(1029));
  UI_WIDGET(ccui_Label_13_0_2, ccui_win, row("进度上限：", 312, 274).tag(1030));
  UI_WIDGET(ccui_Label_13_0_1_2, ccui_win, row("转生要求：", 312, 248).tag(1031));
  UI_WIDGET(ccui_Label4, ccui_win, next("最高品质：", 300, colour::gainGreen).tag(1032));
  UI_WIDGET(ccui_Label5, ccui_win, next("进度上限：", 274, colour::gainGreen).tag(1033));
  UI_WIDGET(ccui_Label6, ccui_win, next("转生要求：", 248, {255, 0, 4}).tag(1034));
  UI_WIDGET(ccui_Image_36, ccui_win, image(forge::nextArrow.name).scaled(0.5).lateSize(44.5F, 51.5F).at(261, 283).tag(1035));
  UI_WIDGET(ccui_closeBtn, ccui_win, pushButton(look::close).at(479, 353).tag(1036));

  // The rules
  UI_WIDGET(ccui_Label_38, ccui_win, rule("1、洗炼是洗炼在装备格子上，而不是装备上，只要洗炼了，不管", 194).tag(1037));
  UI_WIDGET(ccui_Label_38_0, ccui_win, rule("穿戴什么装备，都能获得洗炼加成；", 173).tag(1039));
  UI_WIDGET(ccui_Label_38_0_1, ccui_win, rule("2、达到开服天数或合服次数都会开放对应洗炼条；", 151).tag(1041));
  UI_WIDGET(ccui_Label_38_0_1_2, ccui_win, rule("3、洗炼属性分为白绿蓝紫橙五种品质；", 129).tag(1043));
  UI_WIDGET(ccui_Label_38_0_1_2_3, ccui_win, rule("4、洗炼属性可以", 129).tag(1045));
  UI_WIDGET(ccui_Layer, ccui_win, panel(456, 190).at(19, 18).tag(1046));
};

}  // namespace ccs_ui
