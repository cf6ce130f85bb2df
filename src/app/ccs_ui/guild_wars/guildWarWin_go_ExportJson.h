#pragma once

#include "ccs_ui/designs/guild_war_prompt.h"

namespace ccs_ui {

/// The dialog that offers to take the player to the guild war.
class guildWarWin_go_ExportJson final : public design::GuildWarPrompt {
  static constexpr Variant variant{
      .title = "提示",
      .note = label("PS：也可以在其他地图进行PK，不会产生PK值", 18, colour::lightGold).at(238, 108),
      .sampleMessage = "Text Label",
      .messageTop = 264,
  };

 public:
  guildWarWin_go_ExportJson() : GuildWarPrompt(variant) {}

  UI_WIDGET(ccui_goBtn, ccui_win, appButton(look::second, "前往", 18, colour::captionRose).at(238, 40));
  UI_WIDGET(ccui_closeBtn, ccui_win, appButton(look::close).at(457, 295));
};

}  // namespace ccs_ui
