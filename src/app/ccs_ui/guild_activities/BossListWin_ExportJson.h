#pragma once

#include "ccs_ui/designs/guild_parts.h"

namespace ccs_ui {

/// One boss in the guild boss pop-up: its head, name and state, the time until its dungeon closes, and the challenge button.
/// The description lies across the countdown: the owner shows one or the other.
class BossListWin_ExportJson final : public ReportingLayout {
 public:
  UI_REPORTING(BossListWin_ExportJson, "commonUI0", "guildWin0");

  UI_TOP(ccui_root, panel(570, 100).tag(1585));
  UI_WIDGET(ccui_win, ccui_root, panel(570, 100).tag(1586));
  UI_WIDGET(ccui_Image_2, ccui_win, nineSlice(guild::activityRow, 568, 95).at(284, 47).tag(1587));

  UI_WIDGET(ccui_activityname, ccui_win, guild::tanText("BOSS名称").at(120, 67, anchor::left).tag(1588));
  UI_WIDGET(ccui_describe, ccui_win, guild::tanText("活动描述").at(282, 50, anchor::left).tag(1589));
  UI_WIDGET(ccui_btnenter, ccui_win, pushButton(guild::tanButton, "挑战").at(503, 47).tag(1590));
  UI_WIDGET(ccui_timetxt, ccui_win, guild::tanText("副本关闭倒计时").at(325, 67).tag(1602));
  UI_WIDGET(ccui_time, ccui_win, label("12:12:12", 20, colour::warning).at(322, 30).tag(1603));
  UI_WIDGET(ccui_open, ccui_win, label("已开启", 20, colour::white).at(121, 30, anchor::left).tag(1604));
  UI_WIDGET(ccui_bosshead, ccui_win, image("com_head.png").lateSize(92, 82).at(58, 47).tag(1605));
};

}  // namespace ccs_ui
