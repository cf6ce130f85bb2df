#pragma once

#include "ccs_ui/designs/guild_parts.h"

namespace ccs_ui {

/// The pop-up that lists the guild bosses. The owner puts the boss rows into the inner panel, `ccui_Image_14`.
class guildBossWin_ExportJson final : public ReportingLayout {
 public:
  UI_REPORTING(guildBossWin_ExportJson, "commonUI0", "guildWin0");

  UI_TOP(ccui_root, panel(625, 390).tag(1591));
  UI_WIDGET(ccui_win, ccui_root, panel(625, 390).tag(1592));
  UI_WIDGET(ccui_Image_12, ccui_win, nineSlice(guild::popUp, 625, 390).at(312, 195).tag(1606));
  UI_WIDGET(ccui_Label_13, ccui_win, guild::tanText("行会BOSS").at(318, 350).tag(1607));
  UI_WIDGET(ccui_Image_14, ccui_win, nineSlice(frame::popUpPanel, 580, 290).at(314, 170).tag(1608));
  UI_WIDGET(ccui_close, ccui_win, pushButton(look::close).at(593, 356).tag(1609));
};

}  // namespace ccs_ui
