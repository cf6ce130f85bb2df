#pragma once

#include "ccs_ui/designs/top_grade_trade.h"

namespace ccs_ui {

/// A piece on offer in the eight-tab top-grade trade window, as wide as its buy page's list.
class highestGradeWin_buyItem_ExportJson final : public design::TopGradeGoodsRow {
 public:
  highestGradeWin_buyItem_ExportJson() = default;
};

}  // namespace ccs_ui
