#pragma once

#include "ccs_ui/designs/guild_war_streak_reward.h"

namespace ccs_ui {

/// One place's reward for a kill streak, in the wide rules page.
class guildWarWin_ruleItem2_ExportJson final : public design::GuildWarStreakReward {
 public:
  guildWarWin_ruleItem2_ExportJson() : GuildWarStreakReward({.width = 198, .backgroundX = 103, .placeX = 52, .slotX = 137}) {}
};

}  // namespace ccs_ui
