#pragma once

#include "ccs_ui/designs/guild_record_line.h"

namespace ccs_ui {

/// One war report. Eight fit the report list of the guild war page.
class guildWarWin_report_ExportJson final : public design::GuildRecordLine {
 public:
  guildWarWin_report_ExportJson() : GuildRecordLine(nineSlice(frame::rankRow, 696, 44).at(348, 22)) {}
};

}  // namespace ccs_ui
