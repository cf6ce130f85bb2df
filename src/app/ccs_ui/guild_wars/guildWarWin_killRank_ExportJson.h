/*
 * Frames an empty list area with a title bar, two column heads and a line of explanation. The
 * reward rows are not made here; the area is as wide as one `guildWarWin_killRankItem_ExportJson`.
 */
#pragma once

#include "ccs_ui/designs/guild_war_parts.h"

namespace ccs_ui {

/// The window that lists the rewards for kill streaks in a guild war.
class guildWarWin_killRank_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(674, 600));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(674, 600).at(-4, 3));
  UI_WIDGET(ccui_Image_3, ccui_win, nineSlice(frame::dialog, 675, 570).at(339, 287));
  UI_WIDGET(ccui_Image_2, ccui_win, nineSlice(frame::dialogTitleBar, 670, 45).at(340, 575));
  UI_WIDGET(ccui_Label_4, ccui_win, label("连续击杀奖励", 22, colour::windowTitle).at(340, 573));
  UI_WIDGET(ccui_closeBtn, ccui_win, appButton(look::close).at(657, 575));

  UI_WIDGET(ccui_Image_6, ccui_win, nineSlice(frame::innerPanel, 636, 465).at(341, 286));
  UI_WIDGET(ccui_Label_7, ccui_win, guild_war::boardHeading("条件").at(145, 537));
  UI_WIDGET(ccui_Label_7_0_1_2, ccui_win, guild_war::boardHeading("奖励").at(483, 537));
  UI_WIDGET(ccui_tips, ccui_win, label("连续击杀：被人击杀则连续击杀数会终止", 18, colour::ruleHeading).at(339, 35));
  // A row is 82 high, so five take 410 of the 450 and a sixth would need 492. The area starts at
  // 34, which brings a row's condition text, centred at 114, to 148, near its head at 145.
  UI_WIDGET(ccui_Layer, ccui_win, panel(620, 450).at(34, 61));
  UI_WIDGET(ccui_Label_10, ccui_win, label("排名虚位以待", 20, colour::white).at(335, 315));  // shown until the owner hides it
};

}  // namespace ccs_ui
