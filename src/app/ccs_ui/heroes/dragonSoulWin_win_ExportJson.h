/*
 * Fills the shared star-up page with the dragon soul's pictures, texts and overlay positions; the
 * class adds no widgets or behaviour beyond what it hands to its base.
 */
#pragma once

#include "ccs_ui/designs/soul_star_up_page.h"

namespace ccs_ui {

/// The dragon soul's star-up page. The lock overlay, the activate button over it and the bag all start shown.
class dragonSoulWin_win_ExportJson final : public design::SoulStarUpPage {
 public:
  // Designated initialisers must follow the order in which the base's parameter type declares its
  // fields, so a new entry goes at its declared place. These arguments are evaluated before the
  // base exists, so nothing called here may rely on the page's state.
  dragonSoulWin_win_ExportJson()
      : SoulStarUpPage({
            .backdrop = "com_106_btn5.png",
            .attack = "龙魂攻击",
            .defence = "龙魂防御",
            .pills = {"dragonSoulWin_icon1.png", "dragonSoulWin_icon2.png", "dragonSoulWin_icon3.png", "dragonSoulWin_icon4.png",
                      "dragonSoulWin_icon5.png"},
            .attributesWord = "soulWin_word6.png",
            .rulesWord = "soulWin_word7.png",
            .getWayWord = "soulWin_word8.png",
            .essence = "soulWin_cailiao.png",
            .essenceCaption = "龙魂精华：",
            .firstRule = "1.龙魂攻击无视物理，魔法防御；",
            .secondRule = "2.龙魂阶级越高，每日使用龙魂丹种",
            .thirdRule = "3.龙魂10星可消耗龙魂突破丹升阶",
            .lockOverlay = star_up::lockOverlay(168, 173),
            .lockPicture = star_up::lockPicture(95, 111),
            .activateButton = star_up::activateButton(282, 281),
            .bagHolder = bagHolder(),
            .bagButton = bagButton(),
        }) {}
};

}  // namespace ccs_ui
