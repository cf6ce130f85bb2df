#pragma once

#include "ccs_ui/designs/top_grade_trade.h"

namespace ccs_ui {

/// The recycle page of the eight-tab top-grade trade window.
class highestGradeWin_sellWin_ExportJson final : public design::TopGradeRecyclePage {
  static constexpr Variant variant{.window = {0, 0}};

 public:
  highestGradeWin_sellWin_ExportJson() : TopGradeRecyclePage(variant) {}
};

}  // namespace ccs_ui
