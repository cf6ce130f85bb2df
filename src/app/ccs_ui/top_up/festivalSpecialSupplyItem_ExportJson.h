#pragma once

#include "ccs_ui/designs/daily_supply_row.h"

namespace ccs_ui {

/// One pack in the list of a supply page, with a caption before its daily purchase count.
class festivalSpecialSupplyItem_ExportJson final : public design::DailySupplyRow {
 public:
  festivalSpecialSupplyItem_ExportJson()
      : DailySupplyRow({
            .goodsX = 0,
            .buttonX = 577,
            .limitCaption = limitCaption(),
            .limitX = 412,
            .valueX = 581,
            .extraCaptionX = 9,
            .extraGoods = panel(140, 70),
            .extraGoodsX = 134,
        }) {}
};

}  // namespace ccs_ui
