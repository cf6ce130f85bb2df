#pragma once

#include "ccs_ui/designs/guild_war_prompt.h"

namespace ccs_ui {

/// The dialog in which a guild answers a declaration of war before its time runs out: later, no or yes.
class guildWarWin_wait_ExportJson final : public design::GuildWarPrompt {
  static constexpr Variant variant{
      .title = "宣战提示",
      .note = label("剩余答复时间：", 18, colour::body).at(219, 111),
      .sampleMessage = "啊撒的发斯饭阿奇顿发就看了哈a是咖方拉开司的节s发来看哈苏达",
      .messageTop = 213,
  };

 public:
  guildWarWin_wait_ExportJson() : GuildWarPrompt(variant) {}

  UI_WIDGET(ccui_time, ccui_win, label("100", 18, colour::brightGreen).at(275, 111, anchor::left));
  UI_WIDGET(ccui_btn1, ccui_win, appButton(look::standard, "稍后答复", 18, colour::captionGold).at(98, 40));
  UI_WIDGET(ccui_btn2, ccui_win, appButton(look::standard, "拒绝", 18, colour::captionGold).at(241, 40));
  UI_WIDGET(ccui_btn3, ccui_win, appButton(look::second, "同意", 18, colour::captionRose).at(383, 40));
  UI_WIDGET(ccui_closeBtn, ccui_win, appButton(look::close).at(457, 295));
};

}  // namespace ccs_ui
