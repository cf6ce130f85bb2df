#pragma once

#include "ccs_ui/designs/daily_supply_row.h"

namespace ccs_ui {

/// One pack in the list of a supply page, whose daily purchase count stands alone. The layer for its extra goods is a mere point.
class dailySpecialSupplyItem_ExportJson final : public design::DailySupplyRow {
 public:
  dailySpecialSupplyItem_ExportJson()
      : DailySupplyRow({
            .goodsX = 3,
            .buttonX = 569,
            .limitCaption = limitCaption().hidden(),
            .limitX = 370,
            .valueX = 573,
            .extraCaptionX = 16,
            .extraGoods = panel(),
            .extraGoodsX = 111,
        }) {}
};

}  // namespace ccs_ui
