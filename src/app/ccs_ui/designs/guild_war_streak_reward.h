#pragma once

#include "ccs_ui/designs/guild_war_parts.h"

namespace ccs_ui::design {

/// A row of the guild war's rewards for kill streaks: a place and one slot.
class GuildWarStreakReward : public EagerLayout {
 protected:
  struct Variant {
    float width;
    float backgroundX;
    float placeX;
    float slotX;
  };

 private:
  const Variant variant_;

 public:
  UI_TOP(ccui_root, panel(variant_.width, 95));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(variant_.width, 86).at(-2, 5));
  UI_WIDGET(ccui_item1, ccui_win, guild_war::rewardRow(variant_.width).at(variant_.backgroundX, 43));
  UI_WIDGET(ccui_goods1, ccui_win, image(frame::itemSlot).at(variant_.slotX, 43));
  UI_WIDGET(ccui_rank, ccui_win, guild_war::rewardPlace(variant_.placeX));

 protected:
  explicit GuildWarStreakReward(const Variant& variant) : variant_(variant) {}
};

}  // namespace ccs_ui::design
