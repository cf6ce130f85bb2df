#pragma once

#include "ccs_ui/designs/war_personal_rewards.h"

namespace ccs_ui {

/// The camp battle's personal rewards, for its body's page area: the players ranked by personal points, each with the reward of
/// the place.
class campWin_personalWin_ExportJson final : public design::WarPersonalRewardsPage {
 public:
  campWin_personalWin_ExportJson()
      : WarPersonalRewardsPage({.size = {870, 450},
                                .window = {3, 2},
                                .background = "campWin_bg2.png",
                                .backgroundCentre = {436, 222},
                                .rankWidth = 100,
                                .rank = 47,
                                .name = 172,
                                .guild = 322,
                                .points = 472,
                                .reward = 707,
                                .headY = 430,
                                .list = {-2, 4}}) {}
};

}  // namespace ccs_ui
