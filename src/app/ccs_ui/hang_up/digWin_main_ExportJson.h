#pragma once

#include "ccs_ui/designs/hang_up_parts.h"

namespace ccs_ui {

/// The mining window, first design: the current mine area and how much of it is mined, the area's picture with the owner's models,
/// three dig slots with their start buttons, the current and next area with the income collected by "一键收取", and the digs of the
/// day. A first-level window that stands by itself.
class digWin_main_ExportJson final : public AnnotatedLayout {
  static constexpr LabelDesign note(Literal text, float x, float y) { return label(text, 18, hang_up::noteGrey).at(x, y, anchor::left); }
  static constexpr LabelDesign line(Literal text, float x, float y) { return label(text, 20, colour::white).at(x, y, anchor::left); }
  static constexpr ImageDesign separator(float y) { return stretched(frame::line, 860, 2).at(458, y); }
  static constexpr PushButtonDesign start(float x) { return pushButton(look::standard, "开始挖矿").at(x, 162); }
  static constexpr PanelDesign mined(float x) { return panel(200, 60).at(x, 130).hidden(); }
  static constexpr LabelDesign amount() { return label("1000", 20, {1, 252, 1}).at(114, 28, anchor::left); }
  static constexpr LabelDesign slotTime(float x) { return label("Text Label", 20, {72, 255, 0}).at(x, 211); }
  static constexpr PanelDesign model(float x, float y) { return panel(50, 50).at(x, y, anchor::centre); }

 public:
  UI_TOP(ccui_root, panel(920, 565));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(920, 565).at(1, 0));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(frame::window, 916, 560).at(458, 281));
  UI_WIDGET(ccui_titleBg, ccui_win, image(frame::titlePlate).at(458, 571));
  UI_WIDGET(ccui_titleBg_1, ccui_win, image("digWin_title.png").at(458, 571));
  UI_WIDGET(ccui_closeBtn, ccui_win, pushButton(look::close).at(898, 549));
  UI_WIDGET(ccui_area, ccui_win, emptyImage().at(458, 363));
  UI_WIDGET(ccui_upBtn, ccui_win, pushButton({"digWin_btn2.png", "digWin_btn2.png", "digWin_btn2.png"}).at(819, 517));

  // The header line
  UI_WIDGET(ccui_Label_11, ccui_win, note("当前：", 35, 516));
  UI_WIDGET(ccui_areaLv, ccui_win, note("5级黑铁矿区", 90, 516));
  UI_WIDGET(ccui_Label_11_0, ccui_win, note("开采总量：", 221, 516));
  UI_WIDGET(ccui_number, ccui_win, note("1000/1000", 309, 516));
  UI_WIDGET(ccui_tips1, ccui_win, label("（开采完成自动升级为2级黑铁矿区总量5000）", 16, hang_up::noteGrey).at(425, 516, anchor::left));
  UI_WIDGET(ccui_line1, ccui_win, separator(54));
  UI_WIDGET(ccui_line2, ccui_win, separator(131));
  UI_WIDGET(ccui_line3, ccui_win, separator(194));

  // The digs of the day, along the bottom
  UI_WIDGET(ccui_Label_11_1, ccui_win, note("今日挖矿次数：", 356, 34));
  UI_WIDGET(ccui_surplusNum, ccui_win, note("1/3", 492, 34));
  UI_WIDGET(ccui_time, ccui_win, note("（00：30：00后自动获取）", 531, 34));
  UI_WIDGET(ccui_tips2, ccui_win, note("每日0点重置", 773, 34));

  // The areas and the income
  UI_WIDGET(ccui_getBtn, ccui_win, pushButton(look::second, "一键收取").at(823, 91));
  UI_WIDGET(ccui_Label_11_2, ccui_win, line("当前矿区：", 51, 111));
  UI_WIDGET(ccui_nowLv, ccui_win, line("5级黑铁矿区", 150, 111));
  UI_WIDGET(ccui_Label_11_2_3, ccui_win, line("下级矿区：", 51, 73));
  UI_WIDGET(ccui_nextLv, ccui_win, line("5级黑铁矿区", 150, 73));
  UI_WIDGET(ccui_Label_11_2_3_4, ccui_win, line("累计挖矿收益：", 486, 114));
  UI_WIDGET(ccui_nextLv_3, ccui_win, line("5级黑铁矿区", 525, 75));

  // The dig slots: a start button, and in its place a hidden layer with what the slot has mined
  UI_WIDGET(ccui_btn1, ccui_win, start(148));
  UI_WIDGET(ccui_btn2, ccui_win, start(461));
  UI_WIDGET(ccui_btn3, ccui_win, start(774));
  UI_WIDGET(ccui_Layer1, ccui_win, mined(56));
  UI_SHADOWED(ccui_Label_51, ccui_Layer1, line("已开采：", 2, 28));
  UI_WIDGET(ccui_icon1, ccui_Layer1, hang_up::ingot(95, 27));
  UI_WIDGET(ccui_digNum1, ccui_Layer1, amount());
  UI_WIDGET(ccui_Layer2, ccui_win, mined(380));
  UI_SHADOWED(ccui_Label_51, ccui_Layer2, line("已开采：", 2, 28));
  UI_WIDGET(ccui_icon2, ccui_Layer2, hang_up::ingot(95, 27));
  UI_WIDGET(ccui_digNum2, ccui_Layer2, amount());
  UI_WIDGET(ccui_Layer3, ccui_win, mined(696));
  UI_WIDGET(ccui_Label_51, ccui_Layer3, line("已开采：", 2, 28));
  UI_WIDGET(ccui_icon3, ccui_Layer3, hang_up::ingot(95, 27));
  UI_WIDGET(ccui_digNum3, ccui_Layer3, amount());
  UI_WIDGET(ccui_lastTime1, ccui_win, slotTime(152));
  UI_WIDGET(ccui_lastTime2, ccui_win, slotTime(462));
  UI_WIDGET(ccui_lastTime3, ccui_win, slotTime(774));

  UI_WIDGET(ccui_icon, ccui_win, hang_up::ingot(502, 75));
  UI_WIDGET(ccui_whyBtn, ccui_win, pushButton(look::help).at(50, 467));

  // Over the area's picture: the owner's models and the scattered icons
  UI_WIDGET(ccui_model1, ccui_win, model(179, 309));
  UI_WIDGET(ccui_model2, ccui_win, model(362, 389));
  UI_WIDGET(ccui_model3, ccui_win, model(520, 342));
  UI_WIDGET(ccui_icon_1, ccui_win, hang_up::ingot(108, 259));
  UI_WIDGET(ccui_icon_2, ccui_win, hang_up::ingot(236, 296));
  UI_WIDGET(ccui_icon_3, ccui_win, hang_up::ingot(356, 300));
  UI_WIDGET(ccui_icon_4, ccui_win, hang_up::ingot(487, 270));
  UI_WIDGET(ccui_icon_5, ccui_win, hang_up::ingot(610, 254));
  UI_WIDGET(ccui_icon_6, ccui_win, hang_up::ingot(707, 248));
};

}  // namespace ccs_ui
