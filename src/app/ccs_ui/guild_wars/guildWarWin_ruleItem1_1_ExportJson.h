#pragma once

#include "ccs_ui/designs/guild_war_points_reward.h"

namespace ccs_ui {

/// One place's rewards for personal points, in the rules tab of the guild war page.
class guildWarWin_ruleItem1_1_ExportJson final : public design::GuildWarPointsReward {
  static constexpr Variant variant{
      .top = panel(300, 95),
      .window = panel(300, 86).at(-2, 5),
      .background = guild_war::rewardRow(300).at(156, 43),
      .placeX = 41,
      .slotX = {111, 188, 266},
      .slotY = 42,
  };

 public:
  guildWarWin_ruleItem1_1_ExportJson() : GuildWarPointsReward(variant) {}
};

}  // namespace ccs_ui
