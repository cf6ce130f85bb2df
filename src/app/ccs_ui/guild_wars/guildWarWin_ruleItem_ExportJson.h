#pragma once

#include "ccs_ui/designs/guild_war_points_reward.h"

namespace ccs_ui {

/// One place's three rewards on a card, for a 410-wide list of the owner's.
class guildWarWin_ruleItem_ExportJson final : public design::GuildWarPointsReward {
  static constexpr Variant variant{
      .top = panel(410, 86),
      .window = panel(410, 86).at(-2, -4),
      .background = nineSlice(frame::itemCard, 410, 86).at(205, 43),
      .placeX = 49,
      .slotX = {178, 265, 353},
      .slotY = 43,
  };

 public:
  guildWarWin_ruleItem_ExportJson() : GuildWarPointsReward(variant) {}
};

}  // namespace ccs_ui
