#pragma once

#include "ccs_ui/designs/top_grade_trade.h"

namespace ccs_ui {

/// The confirmation of a purchase or a recycling in the eight-tab top-grade trade window.
class highestGradeWin_tips_ExportJson final : public design::TopGradeConfirmation {
 public:
  highestGradeWin_tips_ExportJson() = default;
};

}  // namespace ccs_ui
