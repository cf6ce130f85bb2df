#pragma once

#include "ccs_ui/designs/top_grade_trade.h"

namespace ccs_ui {

/// A piece on offer in the six-tab top-grade trade window, as wide as its buy page's list.
class dragonHighestGradeWin_buyItem_ExportJson final : public design::TopGradeGoodsRow {
 public:
  dragonHighestGradeWin_buyItem_ExportJson() = default;
};

}  // namespace ccs_ui
