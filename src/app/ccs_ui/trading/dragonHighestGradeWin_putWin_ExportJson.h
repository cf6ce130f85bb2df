#pragma once

#include "ccs_ui/designs/top_grade_trade.h"

namespace ccs_ui {

/// The put-in page of the six-tab top-grade trade window.
class dragonHighestGradeWin_putWin_ExportJson final : public design::TopGradePutInPage {
  static constexpr Variant variant{.button = "dragonHighestGradeWin_btn.png", .fullMark = "dragonHighestGradeWin_full.png"};

 public:
  dragonHighestGradeWin_putWin_ExportJson() : TopGradePutInPage(variant) {}
};

}  // namespace ccs_ui
