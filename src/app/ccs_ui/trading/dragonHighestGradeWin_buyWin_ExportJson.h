#pragma once

#include "ccs_ui/designs/top_grade_trade.h"

namespace ccs_ui {

/// The buy page of the six-tab top-grade trade window, with its stock shown on the top line. Its window stands a point off the
/// page's corner.
class dragonHighestGradeWin_buyWin_ExportJson final : public design::TopGradeBuyPage {
  static constexpr Variant variant{.window = {-1, 1}, .stockShown = true, .fullMark = "dragonHighestGradeWin_full.png"};

 public:
  dragonHighestGradeWin_buyWin_ExportJson() : TopGradeBuyPage(variant) {}
};

}  // namespace ccs_ui
