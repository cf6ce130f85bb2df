#pragma once

#include "ccs_ui/designs/guild_war_points_reward.h"

namespace ccs_ui {

/// One place's rewards for personal points, in the wide rules page.
class guildWarWin_ruleItem1_ExportJson final : public design::GuildWarPointsReward {
  static constexpr Variant variant{
      .top = panel(360, 95),
      .window = panel(410, 86).at(-2, 5),
      .background = guild_war::rewardRow(360).at(179, 43),
      .placeX = 51,
      .slotX = {135, 223, 311},
      .slotY = 43,
  };

 public:
  guildWarWin_ruleItem1_ExportJson() : GuildWarPointsReward(variant) {}
};

}  // namespace ccs_ui
