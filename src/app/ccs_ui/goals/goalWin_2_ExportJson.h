#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// One goal of the day, as wide as the left frame of today's goals: its name, activity points, description and progress, and
/// a go button where the completed stamp shows, hidden at first.
class goalWin_2_ExportJson final : public ReportingLayout {
 public:
  UI_REPORTING(goalWin_2_ExportJson, "commonUI0");

  UI_TOP(ccui_root, panel(390, 102).tag(19));
  UI_WIDGET(ccui_win, ccui_root, panel(390, 102).tag(20));
  UI_WIDGET(ccui_goalName, ccui_win, label("目标描述", 20, colour::listHeading).at(11, 70, anchor::left).tag(21));
  UI_WIDGET(ccui_goaldes, ccui_win, label("一二三四五六七八", 20, {238, 218, 179}).at(11, 32, anchor::left).tag(22));
  UI_WIDGET(ccui_Image_4, ccui_win, stretched("mainFrameBg5.png", 386, 2).at(193, 3).tag(23));
  UI_WIDGET(ccui_activenum, ccui_win, label("活跃+20", 20, {0, 255, 39}).at(97, 70, anchor::left).tag(25));
  UI_WIDGET(ccui_progress, ccui_win, label("(1000/1000)", 20, colour::white).at(176, 32, anchor::left).tag(26));
  UI_WIDGET(ccui_btngo, ccui_win, pushButton(look::plain, "前往", 18, {238, 218, 179}).at(337, 52).tag(27));
  UI_WIDGET(ccui_completed, ccui_win, image("com_listbg14.png").lateSize(73, 31).at(338, 53).hidden().tag(53));
};

}  // namespace ccs_ui
