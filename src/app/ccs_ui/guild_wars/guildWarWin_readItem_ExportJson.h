#pragma once

#include "ccs_ui/designs/guild_record_line.h"

namespace ccs_ui {

/// One war report. Ten fit the list of the wide reports page.
class guildWarWin_readItem_ExportJson final : public design::GuildRecordLine {
 public:
  guildWarWin_readItem_ExportJson() : GuildRecordLine(nineSlice(frame::rankRow, 880, 44).at(437, 22)) {}
};

}  // namespace ccs_ui
