#pragma once

#include "ccs_ui/designs/big_city_boss_row.h"

namespace ccs_ui {

/// A boss of the dark island in the list area of the big-city boss window.
class blackBOSSHead_ExportJson final : public design::BigCityBossRow {
 public:
  blackBOSSHead_ExportJson() : BigCityBossRow(72) {}
};

}  // namespace ccs_ui
