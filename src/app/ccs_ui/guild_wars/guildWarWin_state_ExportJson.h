#pragma once

#include "ccs_ui/designs/guild_parts.h"

namespace ccs_ui {

/// The panel that lies over the scene during a guild war: the time, the two guilds with their points, and the player's own points and
/// best kill streak. It has no background.
class guildWarWin_state_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(230, 190));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(230, 190).at(0, -2));

  UI_WIDGET(ccui_name1, ccui_win, label("行会名字名字", 16, colour::body).at(49, 149));
  UI_WIDGET(ccui_name2, ccui_win, label("行会名字名字", 16, colour::body).at(178, 149));
  UI_WIDGET(ccui_Image_10, ccui_win, stretched(frame::line, 230, 2).at(116, 100));

  // The player's own figures
  UI_WIDGET(ccui_name1_1, ccui_win, label("我的积分：", 18, colour::body).at(49, 82));
  UI_WIDGET(ccui_point3, ccui_win, label("11111", 18, colour::brightGreen).at(91, 82, anchor::left));
  UI_WIDGET(ccui_name1_1_2, ccui_win, label("我的最高连杀：", 18, colour::body).at(68, 54));
  UI_WIDGET(ccui_kill, ccui_win, label("11111", 18, colour::brightGreen).at(127, 54, anchor::left));

  UI_WIDGET(ccui_way1, ccui_win, image("scene_guildWar_rank1.png").at(49, 20));
  UI_WIDGET(ccui_way2, ccui_win, image("scene_guildWar_rank2.png").at(178, 20));

  // The guilds' points, which the owner puts into the two panels
  UI_WIDGET(ccui_Image_17, ccui_win, image("scene_vs.png").at(110, 124));
  UI_WIDGET(ccui_point1, ccui_win, panel(100, 30).at(0, 101));
  UI_WIDGET(ccui_point2, ccui_win, panel(100, 30).at(128, 101));

  UI_WIDGET(ccui_Image_24_0_0, ccui_win, guild::titleBar(226).at(115, 177));
  UI_WIDGET(ccui_time, ccui_win, label("00:00", 18, colour::brightGreen).at(109, 177));
};

}  // namespace ccs_ui
