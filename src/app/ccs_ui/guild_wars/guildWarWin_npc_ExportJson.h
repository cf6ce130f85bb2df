#pragma once

#include "ccs_ui/designs/guild_war_parts.h"

namespace ccs_ui {

/// The window of the war declarer: an area for the owner's text, the declarations and responses that are left, and the button that
/// declares war.
class guildWarWin_npc_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(696, 446));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(696, 446));
  UI_WIDGET(ccui_Image_2, ccui_win, nineSlice(frame::dialog, 696, 416).at(347, 213));
  UI_WIDGET(ccui_Image_3, ccui_win, image("com_title4.png").at(347, 430));
  UI_WIDGET(ccui_name, ccui_win, label("行会宣战员", 22, colour::windowTitle).at(347, 423));

  UI_WIDGET(ccui_bg, ccui_win, stretched(frame::standInBackground, 660, 250).at(347, 271));
  UI_WIDGET(ccui_warBtn, ccui_win, appButton(look::standard, "发起宣战", 18, colour::captionGold).at(601, 96));
  UI_WIDGET(ccui_closeBtn, ccui_win, appButton(look::close).at(681, 411));
  UI_WIDGET(ccui_Layer, ccui_win, panel(640, 230).at(26, 386, anchor::topLeft));

  // What is left this week and today
  UI_WIDGET(ccui_Label_25, ccui_win, guild_war::countText("本周宣战剩余次数：", 18, 130));
  UI_WIDGET(ccui_number1, ccui_win, guild_war::countText("100", 176, 129));
  UI_WIDGET(ccui_Label_25_0, ccui_win, guild_war::countText("本周应战剩余次数：", 18, 99));
  UI_WIDGET(ccui_number2, ccui_win, guild_war::countText("100", 176, 98));
  UI_WIDGET(ccui_Label_25_0_1, ccui_win, guild_war::countText("今日宣战剩余次数：", 18, 69));
  UI_WIDGET(ccui_number3, ccui_win, guild_war::countText("100", 176, 68));
  UI_WIDGET(ccui_Label_25_0_1_2, ccui_win, guild_war::countText("今日应战剩余次数：", 18, 37));
  UI_WIDGET(ccui_number4, ccui_win, guild_war::countText("100", 176, 36));

  UI_WIDGET(ccui_way, ccui_win, image("guildWarWin_word3.png").at(602, 36));
};

}  // namespace ccs_ui
