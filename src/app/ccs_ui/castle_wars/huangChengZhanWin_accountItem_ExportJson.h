#pragma once

#include "ccs_ui/designs/war_settlement_line.h"

namespace ccs_ui {

/// A line of the cross-server imperial city war's settlement ranking, for the lists of its settlement screen.
class huangChengZhanWin_accountItem_ExportJson final : public design::WarSettlementLine {};

}  // namespace ccs_ui
