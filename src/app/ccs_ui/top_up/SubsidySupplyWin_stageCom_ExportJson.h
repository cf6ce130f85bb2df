#pragma once

#include "ccs_ui/designs/subsidy_supply_page.h"

namespace ccs_ui {

/// The special supply of treasures, a page of the event hall, with a line that leads to their resonance skill.
class SubsidySupplyWin_stageCom_ExportJson final : public design::SubsidySupplyPage {
 public:
  SubsidySupplyWin_stageCom_ExportJson()
      : SubsidySupplyPage({
            .topPicture = image(supply::topPicture),
            .firstRule = rule("1、特供购买后立即获得VIP经验；", colour::lightGold),
            .secondRule = rule("2、全套宝物可以获得共鸣技能；", colour::lightGold),
            .thirdRule = rule("3、活动期间只能购买1次，可以使用现金红包充值。", colour::lightGold).hidden(),
        }) {}

  UI_WIDGET(ccui_skill, ccui_win, label("获得宝物共鸣技能>>>", 16, colour::brightGreen).at(580, 412));
};

}  // namespace ccs_ui
