#pragma once

#include "ccs_ui/designs/activity_parts.h"

namespace ccs_ui {

/// One daily activity in the list of the daily activities page: its title picture, time, condition and count of times.
class activitDailyItem_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(607, 95));
  UI_WIDGET(ccui_win, ccui_root, panel(607, 95));
  UI_WIDGET(ccui_bg, ccui_win, image("activityWin_activityBg1.png").at(303, 47));
  UI_WIDGET(ccui_title0, ccui_win, image("activityWin_wordBg.png").at(112, 47));
  UI_WIDGET(ccui_time, ccui_win, activity::rowText("12：00--12：45", colour::body, 284, 62));
  UI_WIDGET(ccui_condition, ccui_win, activity::rowText("（每天30级可参与）", colour::columnHeading, 230, 30));
  UI_WIDGET(ccui_state, ccui_win, activity::rowText("1/10", colour::greenValue, 528, 47));
  UI_WIDGET(ccui_state_0, ccui_win, activity::rowText("次数：", colour::greenValue, 474, 47));
  UI_WIDGET(ccui_choose, ccui_win, nineSlice(activity::chosenRow, 615, 99).at(303, 47).hidden());
  UI_WIDGET(ccui_stateBg, ccui_win, image("activityWin_activityState2.png").at(546, 47).hidden());  // over the count
  UI_WIDGET(ccui_time_0, ccui_win, activity::rowText("时间：", colour::body, 230, 62));
  UI_WIDGET(ccui_title, ccui_win, image("activityWin_activity1.png").at(112, 47));
};

}  // namespace ccs_ui
