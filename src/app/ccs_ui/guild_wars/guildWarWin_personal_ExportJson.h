/*
 * Places a fixed board of four rows, a separate line for the player and a hidden line of scoring
 * rules. There is no list area: each cell is a widget of its own. The small helpers each fix a
 * column's centre, and the height passed to them ties a cell to its row. Cells of one row are
 * spread over several groups below, so moving a row means changing its height in every group.
 */
#pragma once

#include "ccs_ui/designs/guild_parts.h"
#include "ccs_ui/designs/guild_war_parts.h"

namespace ccs_ui {

/// The leaderboard of a guild war by personal points: four fixed rows with their rewards, and the player's own row under them.
class guildWarWin_personal_ExportJson final : public EagerLayout {
  // Rows are 82 high and their centres 83 apart (475, 392, 309, 226), which leaves a gap of one
  // unit between neighbours.
  static constexpr ImageDesign row(float y) { return nineSlice(frame::selection, 660, 82).at(371, y); }
  static constexpr LabelDesign heading(Literal text, float x) { return guild_war::boardHeading(text).at(x, 539); }
  static constexpr LabelDesign guildName(Colour place, float y) { return guild_war::playerName(place).at(184, y); }
  static constexpr LabelDesign roleName(Colour place, float y) { return guild_war::playerName(place).at(320, y); }
  static constexpr LabelDesign points(Colour place, float y) { return guild_war::points(place).at(437, y); }
  // Unlike the text helpers it takes both coordinates, because a row has three slots, at 513, 588
  // and 663.
  static constexpr ImageDesign slot(float x, float y) { return image(frame::itemSlot).at(x, y); }

 public:
  UI_TOP(ccui_root, panel(720, 600));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(720, 600));
  UI_WIDGET(ccui_Image_3, ccui_win, nineSlice(frame::dialog, 720, 570).at(367, 289));
  UI_WIDGET(ccui_Image_2, ccui_win, nineSlice(frame::dialogTitleBar, 715, 45).at(368, 577));
  UI_WIDGET(ccui_title, ccui_win, label("个人积分排行榜", 22, colour::windowTitle).at(368, 575));
  UI_WIDGET(ccui_closeBtn, ccui_win, appButton(look::close).at(703, 577));
  UI_WIDGET(ccui_Image_6, ccui_win, nineSlice(frame::innerPanel, 680, 465).at(369, 288));

  UI_WIDGET(ccui_Label_7, ccui_win, heading("排名", 78));
  UI_WIDGET(ccui_Label_7_0, ccui_win, heading("角色名", 320));
  UI_WIDGET(ccui_NumLabel, ccui_win, heading("积分", 437));
  UI_WIDGET(ccui_Label_7_0_1_2, ccui_win, heading("奖励", 587));

  // Rows and places
  UI_WIDGET(ccui_Image_15, ccui_win, row(475));
  UI_WIDGET(ccui_Image_15_0, ccui_win, row(392));
  UI_WIDGET(ccui_Image_15_1, ccui_win, row(309));
  UI_WIDGET(ccui_Image_15_2, ccui_win, row(226));
  // Ten units wider than the rows above and less than half as high. It spans 62.5 to 101.5, well
  // below the fourth row, which ends at 185.
  UI_WIDGET(ccui_Image_21, ccui_win, nineSlice(guild::ownRow, 670, 39).at(371, 82));
  UI_WIDGET(ccui_Image_22, ccui_win, image("com_rank1.png").at(81, 475));
  UI_WIDGET(ccui_Image_22_0, ccui_win, image("com_rank2.png").at(81, 392));
  UI_WIDGET(ccui_Image_22_0_1, ccui_win, image("com_rank3.png").at(81, 309));
  // This row stands for seven places at once, yet it has a single guild, name and points label
  // like the others.
  UI_WIDGET(ccui_Label_27, ccui_win, label("4-10", 20, colour::body).at(81, 226));

  UI_WIDGET(ccui_name1, ccui_win, roleName(guild_war::firstPlace, 475));
  UI_WIDGET(ccui_name2, ccui_win, roleName(guild_war::secondPlace, 392));
  UI_WIDGET(ccui_name3, ccui_win, roleName(guild_war::thirdPlace, 309));
  UI_WIDGET(ccui_name4, ccui_win, roleName(colour::body, 226));
  UI_WIDGET(ccui_num1, ccui_win, points(guild_war::firstPlace, 475));
  UI_WIDGET(ccui_num2, ccui_win, points(guild_war::secondPlace, 392));
  UI_WIDGET(ccui_num3, ccui_win, points(guild_war::thirdPlace, 309));
  UI_WIDGET(ccui_num4, ccui_win, points(colour::body, 226));

  // Rewards. The third slots of the lower rows are made at the end.
  UI_WIDGET(ccui_good1_1, ccui_win, slot(513, 477));
  UI_WIDGET(ccui_good1_2, ccui_win, slot(588, 477));
  UI_WIDGET(ccui_good1_3, ccui_win, slot(663, 477));
  UI_WIDGET(ccui_good2_1, ccui_win, slot(513, 392));
  UI_WIDGET(ccui_good2_2, ccui_win, slot(588, 392));
  UI_WIDGET(ccui_good3_1, ccui_win, slot(513, 309));
  UI_WIDGET(ccui_good3_2, ccui_win, slot(588, 309));
  UI_WIDGET(ccui_good4_1, ccui_win, slot(513, 226));
  UI_WIDGET(ccui_good4_2, ccui_win, slot(588, 226));
  // Lies under the inner panel, whose lower edge is at 55.5, and stays unseen until the owner
  // shows it.
  UI_WIDGET(ccui_tips, ccui_win, label("击杀小怪1分，精英怪5分，BOSS50分。活动失败奖励减半", 18, colour::ruleHeading).at(367, 37).hidden());

  // The own row. The place is there as a number and as a medal; the owner hides one.
  UI_WIDGET(ccui_rankLabel, ccui_win, label("5", 20, colour::body).at(81, 82));
  UI_WIDGET(ccui_nameLabel, ccui_win, roleName(colour::body, 82));
  UI_WIDGET(ccui_numberLabel, ccui_win, points(colour::body, 82));
  // Starts with the same picture as the first row's medal, so a second or third place needs the
  // picture changed as well as the number hidden.
  UI_WIDGET(ccui_rankIcon, ccui_win, image("com_rank1.png").at(81, 82));

  // The guild column
  UI_WIDGET(ccui_Label_7_0_0, ccui_win, heading("行会名称", 184));
  // Each guild takes the colour and the height of the player's name in the same row.
  UI_WIDGET(ccui_guild1, ccui_win, guildName(guild_war::firstPlace, 475));
  UI_WIDGET(ccui_guild2, ccui_win, guildName(guild_war::secondPlace, 392));
  UI_WIDGET(ccui_guild3, ccui_win, guildName(guild_war::thirdPlace, 309));
  UI_WIDGET(ccui_guild4, ccui_win, guildName(colour::body, 226));

  UI_WIDGET(ccui_good2_3, ccui_win, slot(663, 392));
  UI_WIDGET(ccui_good3_3, ccui_win, slot(663, 309));
  UI_WIDGET(ccui_good4_3, ccui_win, slot(663, 226));
  // Completes the own row at height 82. That row has place, guild, name and points but no reward
  // slots.
  UI_WIDGET(ccui_guildLabel, ccui_win, guildName(colour::body, 82));
};

}  // namespace ccs_ui
