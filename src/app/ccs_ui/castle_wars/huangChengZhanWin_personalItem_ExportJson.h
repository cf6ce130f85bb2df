#pragma once

#include "ccs_ui/designs/war_personal_rewards.h"

namespace ccs_ui {

/// A ranked player on the cross-server imperial city war's personal rewards page. Four fit its list.
class huangChengZhanWin_personalItem_ExportJson final : public design::WarPersonalRewardsRow {
 public:
  huangChengZhanWin_personalItem_ExportJson() : WarPersonalRewardsRow("huangChengZhanWin_bg11.png") {}
};

}  // namespace ccs_ui
