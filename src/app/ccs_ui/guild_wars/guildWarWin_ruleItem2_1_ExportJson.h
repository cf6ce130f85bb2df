#pragma once

#include "ccs_ui/designs/guild_war_streak_reward.h"

namespace ccs_ui {

/// One place's reward for a kill streak, in the rules tab of the guild war page.
class guildWarWin_ruleItem2_1_ExportJson final : public design::GuildWarStreakReward {
 public:
  guildWarWin_ruleItem2_1_ExportJson() : GuildWarStreakReward({.width = 160, .backgroundX = 83, .placeX = 46, .slotX = 117}) {}
};

}  // namespace ccs_ui
