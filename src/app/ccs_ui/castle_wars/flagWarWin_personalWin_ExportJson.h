#pragma once

#include "ccs_ui/designs/war_personal_rewards.h"

namespace ccs_ui {

/// The flag war's personal points, for its body's page area: the players ranked by personal points, each with the reward of the
/// place.
class flagWarWin_personalWin_ExportJson final : public design::WarPersonalRewardsPage {
 public:
  flagWarWin_personalWin_ExportJson()
      : WarPersonalRewardsPage({.size = {870, 450},
                                .window = {0, 5},
                                .background = "flagWarWin_bg1.png",
                                .backgroundCentre = {432, 223},
                                .rankWidth = 93,
                                .rank = 47,
                                .name = 169,
                                .guild = 319,
                                .points = 469,
                                .reward = 704,
                                .headY = 430,
                                .list = {-2, 6}}) {}
};

}  // namespace ccs_ui
