#pragma once

#include "ccs_ui/designs/activity_parts.h"

namespace ccs_ui {

/// One limited activity in the list of the limited activities page: its title picture, opening time, condition and state.
class activityLimitItem_ExportJson final : public AnnotatedLayout {
  static constexpr LabelDesign text(Literal sample, Colour colour, float x, float y) {
    return activity::rowText(sample, colour, x, y).z(0);
  }

 public:
  UI_TOP(ccui_root, panel(607, 95));
  UI_WIDGET(ccui_win, ccui_root, panel(607, 95));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice("activityWin_Bg3.png", {30, 30, 140, 35}, 607, 95).at(303, 47));
  UI_WIDGET(ccui_title00, ccui_win, image("activityWin_wordBg.png").at(112, 47).hidden());
  UI_WIDGET(ccui_choose, ccui_win, nineSlice(activity::chosenRow, 610, 99).at(303, 47).hidden());
  UI_WIDGET(ccui_title, ccui_win, image("activityWin_activity1.png").at(112, 47));
  UI_WIDGET(ccui_time_0, ccui_win, text("时间：", colour::body, 230, 62));
  UI_WIDGET(ccui_time, ccui_win, text("12：00--12：45", {113, 255, 0}, 284, 62));
  UI_WIDGET(ccui_condition, ccui_win, text("（每天30级可参与）", {255, 170, 0}, 230, 30));
  UI_WIDGET(ccui_state, ccui_win, text("即将开启", {212, 20, 20}, 480, 47));
  UI_WIDGET(ccui_stateBg, ccui_win, image("activityWin_activityState2.png").at(516, 47).hidden());  // over the state
};

}  // namespace ccs_ui
