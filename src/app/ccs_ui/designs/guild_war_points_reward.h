#pragma once

#include "ccs_ui/designs/guild_war_parts.h"

namespace ccs_ui::design {

/// A row of the guild war's rewards for personal points: a place and three slots.
class GuildWarPointsReward : public EagerLayout {
 protected:
  struct Variant {
    PanelDesign top;
    PanelDesign window;
    ImageDesign background;
    float placeX;
    float slotX[3];
    float slotY;
  };

 private:
  const Variant variant_;

 public:
  UI_TOP(ccui_root, variant_.top);
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, PanelDesign(variant_.window));
  UI_WIDGET(ccui_item1, ccui_win, ImageDesign(variant_.background));
  UI_WIDGET(ccui_goods1, ccui_win, image(frame::itemSlot).at(variant_.slotX[0], variant_.slotY));
  UI_WIDGET(ccui_goods2, ccui_win, image(frame::itemSlot).at(variant_.slotX[1], variant_.slotY));
  UI_WIDGET(ccui_rank, ccui_win, guild_war::rewardPlace(variant_.placeX));
  UI_WIDGET(ccui_goods3, ccui_win, image(frame::itemSlot).at(variant_.slotX[2], variant_.slotY));

 protected:
  explicit GuildWarPointsReward(const Variant& variant) : variant_(variant) {}
};

}  // namespace ccs_ui::design
