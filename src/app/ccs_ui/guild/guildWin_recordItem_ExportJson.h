#pragma once

#include "ccs_ui/designs/guild_record_line.h"

namespace ccs_ui {

/// One line in the list of the guild's record page.
class guildWin_recordItem_ExportJson final : public design::GuildRecordLine {
 public:
  guildWin_recordItem_ExportJson() : GuildRecordLine(sizedImage("com_rank_item2.png", 696, 44).at(348, 22)) {}
};

}  // namespace ccs_ui
