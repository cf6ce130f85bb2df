#pragma once

#include "ccs_ui/designs/soul_star_up_page.h"

namespace ccs_ui {

/// The dark soul's star-up page. The lock overlay is shown and the activate button hidden; so are the bag and its holder.
class blackSoulWin_win_ExportJson final : public design::SoulStarUpPage {
 public:
  blackSoulWin_win_ExportJson()
      : SoulStarUpPage({
            .backdrop = "com_118_btn4.png",
            .attack = "暗魂攻击",
            .defence = "暗魂防御",
            .pills = {"darkSoulWin_icon1.png", "darkSoulWin_icon2.png", "darkSoulWin_icon3.png", "darkSoulWin_icon4.png",
                      "darkSoulWin_icon5.png"},
            .attributesWord = "soulWin_word9.png",
            .rulesWord = "soulWin_word10.png",
            .getWayWord = "soulWin_word11.png",
            .essence = "soulWin_cailiao2.png",
            .essenceCaption = "暗魂精华：",
            .firstRule = "1.暗魂攻击无视物理，魔法防御；",
            .secondRule = "2.暗魂阶级越高，每日使用暗魂丹种",
            .thirdRule = "3.暗魂10星可消耗暗魂突破丹升阶",
            .lockOverlay = star_up::lockOverlay(193, 196),
            .lockPicture = star_up::lockPicture(96, 110),
            .activateButton = star_up::activateButton(283, 308).hidden(),
            .bagHolder = bagHolder().hidden(),
            .bagButton = bagButton().hidden(),
        }) {}
};

}  // namespace ccs_ui
