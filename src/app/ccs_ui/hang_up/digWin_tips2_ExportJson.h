#pragma once

#include "ccs_ui/designs/hang_up_parts.h"

namespace ccs_ui {

/// The confirmation of a direct promotion: the current and the next mine area with their totals, the cost in ingots, the warning
/// that what is left unmined is lost, the rebirth requirement, and "取消" and "确认".
class digWin_tips2_ExportJson final : public AnnotatedLayout {
  static constexpr LabelDesign text(Literal text, float x, float y) { return label(text, 20, colour::body).at(x, y); }

 public:
  UI_TOP(ccui_root, panel(484, 404));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(484, 404));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(frame::tip, 484, 404).at(242, 204));
  UI_WIDGET(ccui_Image_3, ccui_win, stretched(frame::tipTitleBar, 470, 32).at(242, 383));
  UI_WIDGET(ccui_sureBtn, ccui_win, pushButton(look::second, "确认").at(354, 56));
  UI_WIDGET(ccui_title, ccui_win, label("提示", 22, colour::windowTitle).at(220, 385, anchor::left));
  UI_WIDGET(ccui_cancelBtn, ccui_win, pushButton(look::standard, "取消").at(138, 56));

  // The cost sentence: three labels placed by their centres
  UI_WIDGET(ccui_Label_15, ccui_win, text("直升下级矿区需", 186, 193));
  UI_WIDGET(ccui_Label_15_0, ccui_win, text("元宝", 320, 193));
  UI_WIDGET(ccui_cost, ccui_win, label("100", 20, {111, 255, 0}).at(278, 193));
  UI_WIDGET(ccui_Label_15_1, ccui_win, text("并将无法获得本区未开采的矿区，是否确定直升？", 25, 155).anchored(anchor::left));

  // The two areas, each caption meeting its total at one point
  UI_WIDGET(ccui_area1, ccui_win, text("3级黑铁矿区", 55, 321).anchored(anchor::left));
  UI_WIDGET(ccui_area2, ccui_win, text("3级黑铁矿区", 305, 319).anchored(anchor::left));
  UI_WIDGET(ccui_Image_10_0, ccui_win, image("com_arrow_next.png").at(245, 291));
  UI_WIDGET(ccui_Image_23, ccui_win, stretched("com_lineBg.png", 450, 2).at(247, 250));
  UI_WIDGET(ccui_type_0, ccui_win, text("开采总量：", 135, 281).anchored(anchor::right));
  UI_WIDGET(ccui_number1, ccui_win, label("1000", 20, hang_up::digFigure).at(135, 281, anchor::left));
  UI_WIDGET(ccui_type_0_1, ccui_win, text("开采总量：", 389, 281).anchored(anchor::right));
  UI_WIDGET(ccui_number2, ccui_win, label("1000", 20, hang_up::digFigure).at(389, 281, anchor::left));
  UI_WIDGET(ccui_Label_15_2, ccui_win, label("转生等级需要达到6转", 16, colour::body).at(356, 99));
};

}  // namespace ccs_ui
