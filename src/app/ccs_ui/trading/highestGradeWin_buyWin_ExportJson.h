#pragma once

#include "ccs_ui/designs/top_grade_trade.h"

namespace ccs_ui {

/// The buy page of the eight-tab top-grade trade window; the stock on its top line is for the owner to show.
class highestGradeWin_buyWin_ExportJson final : public design::TopGradeBuyPage {
  static constexpr Variant variant{.window = {0, 0}, .stockShown = false, .fullMark = "highestGradeWin_full.png"};

 public:
  highestGradeWin_buyWin_ExportJson() : TopGradeBuyPage(variant) {}
};

}  // namespace ccs_ui
