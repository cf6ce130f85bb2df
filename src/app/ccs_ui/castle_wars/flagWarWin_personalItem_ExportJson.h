#pragma once

#include "ccs_ui/designs/war_personal_rewards.h"

namespace ccs_ui {

/// A ranked player on the flag war's personal points page. Four fit its list.
class flagWarWin_personalItem_ExportJson final : public design::WarPersonalRewardsRow {
 public:
  flagWarWin_personalItem_ExportJson() : WarPersonalRewardsRow("flagWarWin_bg2.png") {}
};

}  // namespace ccs_ui
