#pragma once

#include "ccs_ui/designs/top_grade_trade.h"

namespace ccs_ui {

/// The put-in page of the eight-tab top-grade trade window.
class highestGradeWin_putWin_ExportJson final : public design::TopGradePutInPage {
  static constexpr Variant variant{.button = "highestGradeWin_btn.png", .fullMark = "highestGradeWin_full.png"};

 public:
  highestGradeWin_putWin_ExportJson() : TopGradePutInPage(variant) {}
};

}  // namespace ccs_ui
