#pragma once

#include "ccs_ui/designs/war_personal_rewards.h"

namespace ccs_ui {

/// The cross-server imperial city war's personal rewards, for its body's page area: the players ranked by personal points, each
/// with the reward of the place.
class huangChengZhanWin_personalWin_ExportJson final : public design::WarPersonalRewardsPage {
 public:
  huangChengZhanWin_personalWin_ExportJson()
      : WarPersonalRewardsPage({.size = {888, 460},
                                .window = {0, -5},
                                .background = frame::standInBackground,
                                .backgroundCentre = {444, 237},
                                .rankWidth = 93,
                                .rank = 59,
                                .name = 181,
                                .guild = 331,
                                .points = 481,
                                .reward = 716,
                                .headY = 444,
                                .list = {10, 20}}) {}
};

}  // namespace ccs_ui
