#pragma once

#include "ccs_ui/designs/war_personal_rewards.h"

namespace ccs_ui {

/// A ranked player on the camp battle's personal rewards page. Four fit its list.
class campWin_personalItem_ExportJson final : public design::WarPersonalRewardsRow {
 public:
  campWin_personalItem_ExportJson() : WarPersonalRewardsRow("campWin_bg2.png") {}
};

}  // namespace ccs_ui
