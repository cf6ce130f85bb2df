#pragma once

#include "ccs_ui/designs/top_grade_trade.h"

namespace ccs_ui {

/// The recycle page of the six-tab top-grade trade window. Its window stands a point off the page's corner.
class dragonHighestGradeWin_sellWin_ExportJson final : public design::TopGradeRecyclePage {
  static constexpr Variant variant{.window = {-1, 1}};

 public:
  dragonHighestGradeWin_sellWin_ExportJson() : TopGradeRecyclePage(variant) {}
};

}  // namespace ccs_ui
