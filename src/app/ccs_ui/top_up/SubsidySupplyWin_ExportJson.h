#pragma once

#include "ccs_ui/designs/subsidy_supply_page.h"

namespace ccs_ui {

/// The subsidy supply, a page of the event hall whose tiers unlock one after another. The owner sets the top picture.
class SubsidySupplyWin_ExportJson final : public design::SubsidySupplyPage {
 public:
  SubsidySupplyWin_ExportJson()
      : SubsidySupplyPage({
            .topPicture = emptyImage(),
            .firstRule = rule("1、每个档位解锁后即可充值，购买后立即获得VIP经验；", colour::brightGreen),
            .secondRule = rule("2、全套宝物可以获得20%共鸣属性战力；", colour::brightGreen),
            .thirdRule = rule("3、每个档位在活动期间只能购买1次，并且允许使用现金红包充值。", colour::brightGreen),
        }) {}
};

}  // namespace ccs_ui
