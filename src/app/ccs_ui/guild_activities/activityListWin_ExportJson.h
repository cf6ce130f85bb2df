#pragma once

#include "ccs_ui/designs/guild_parts.h"

namespace ccs_ui {

/// One guild activity in a list of the owner's: its name, a line about it and the enter button.
class activityListWin_ExportJson final : public ReportingLayout {
 public:
  UI_REPORTING(activityListWin_ExportJson, "commonUI0", "guildWin0");

  UI_TOP(ccui_root, panel(570, 100).tag(1585));
  UI_WIDGET(ccui_win, ccui_root, panel(570, 100).tag(1586));
  UI_WIDGET(ccui_Image_2, ccui_win, nineSlice(guild::activityRow, 568, 95).at(284, 47).tag(1587));

  UI_WIDGET(ccui_activityname, ccui_win, guild::tanText("行会活动").at(25, 66, anchor::left).tag(1588));
  UI_WIDGET(ccui_activitytxt, ccui_win,
            label("活动描述活动描述活动描述活动描述活动描述", 20, {137, 205, 109}).at(25, 29, anchor::left).tag(1589));
  UI_WIDGET(ccui_btnenter, ccui_win, pushButton(guild::tanButton, "进入").at(503, 47).tag(1590));
};

}  // namespace ccs_ui
