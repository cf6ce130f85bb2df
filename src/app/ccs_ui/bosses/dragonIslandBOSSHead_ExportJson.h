#pragma once

#include "ccs_ui/designs/big_city_boss_row.h"

namespace ccs_ui {

/// A boss of the dragon island in the list area of the big-city boss window; its head stands two points further right.
class dragonIslandBOSSHead_ExportJson final : public design::BigCityBossRow {
 public:
  dragonIslandBOSSHead_ExportJson() : BigCityBossRow(74) {}
};

}  // namespace ccs_ui
