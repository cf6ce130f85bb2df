/*
 * Puts a ranking of three places and the player's own line above two reward panels that stand side
 * by side. Names, points and pictures are samples with fixed positions, while the two goods layers
 * start as empty panels. The reward panels repeat one inner arrangement, since their children are
 * placed relative to the panel and not to the window.
 */
#pragma once

#include "ccs_ui/designs/guild_war_parts.h"

namespace ccs_ui {

/// The window that ends a guild war: the first three players and the player's own place, over the personal and the guild rewards.
class guildWarWin_final_ExportJson final : public EagerLayout {
  /// Stands in for the three backgrounds, whose pictures the owner sets.
  static constexpr Literal cross = "com_closeBtn2.png";
  static constexpr LabelDesign heading(Literal text, float x, float y) { return label(text, 20, {186, 186, 186}).at(x, y); }

 public:
  UI_TOP(ccui_root, panel(901, 444));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(901, 444));
  UI_WIDGET(ccui_bigBg, ccui_win, image(cross).at(456, 226));
  // At 475 the title lies above the window's own height of 444, so the drawn dialog is taller than
  // `ccui_win`.
  UI_WIDGET(ccui_title, ccui_win, image("guildWarWin_title1.png").at(456, 475));
  UI_WIDGET(ccui_titleWord, ccui_win, image("guildWarWin_titleWord1.png").at(456, 487));
  UI_WIDGET(ccui_text, ccui_win, label("Text Label", 20, colour::brightGreen).at(456, 428));

  // The ranking
  UI_WIDGET(ccui_text_0, ccui_win, label("个人积分排名", 22, colour::body).at(456, 392));
  // The three heads set the column centres 243, 448 and 673. The medals, names, points and the
  // player's own line repeat these numbers, so a column moves only if all of them change.
  UI_WIDGET(ccui_text_0_0, ccui_win, heading("排名", 243, 350));
  UI_WIDGET(ccui_text_0_1, ccui_win, heading("角色名", 448, 351));
  UI_WIDGET(ccui_text_0_2, ccui_win, heading("积分", 673, 351));
  UI_WIDGET(ccui_Image_22_1, ccui_win, image("com_rank1.png").at(243, 312));
  UI_WIDGET(ccui_Image_22_0_0, ccui_win, image("com_rank2.png").at(243, 267));
  UI_WIDGET(ccui_Image_22_0_1_0, ccui_win, image("com_rank3.png").at(243, 222));
  UI_WIDGET(ccui_name1, ccui_win, guild_war::playerName(guild_war::firstPlace).at(448, 311));
  UI_WIDGET(ccui_name2, ccui_win, guild_war::playerName(guild_war::secondPlace).at(448, 266));
  UI_WIDGET(ccui_name3, ccui_win, guild_war::playerName(guild_war::thirdPlace).at(448, 222));
  UI_WIDGET(ccui_num1, ccui_win, guild_war::points(guild_war::firstPlace).at(673, 311));
  UI_WIDGET(ccui_num2, ccui_win, guild_war::points(guild_war::secondPlace).at(673, 266));
  UI_WIDGET(ccui_num3, ccui_win, guild_war::points(guild_war::thirdPlace).at(673, 222));

  // Rewards
  UI_WIDGET(ccui_personalLayer, ccui_win, panel(385, 150).at(259, 88, anchor::centre));
  UI_WIDGET(ccui_bg1, ccui_personalLayer, image(cross).at(193.5, 74));
  UI_WIDGET(ccui_Image_58_0, ccui_personalLayer, image("guildWarWin_word1.png").at(193.5, 126));
  UI_WIDGET(ccui_goodsLayer1, ccui_personalLayer, panel(300, 100).at(193.5, 56, anchor::centre));
  UI_WIDGET(ccui_guildLayer, ccui_win, panel(385, 150).at(633, 88, anchor::centre));
  UI_WIDGET(ccui_bg2, ccui_guildLayer, image(cross).at(193.5, 74));
  UI_WIDGET(ccui_Image_58_01, ccui_guildLayer, image("guildWarWin_word2.png").at(193.5, 126));
  UI_WIDGET(ccui_goodsLayer2, ccui_guildLayer, panel(300, 100).at(193.5, 56, anchor::centre));

  // The one use of `cross` that is not a background. All three pictures of the look are the same.
  UI_WIDGET(ccui_closeBtn, ccui_win, appButton({cross, cross, cross}).at(821, 446));

  // The player's own place
  UI_WIDGET(ccui_personal_rank, ccui_win, label("10", 20, colour::body).at(243, 185));
  UI_WIDGET(ccui_personal_name, ccui_win, guild_war::playerName(colour::body).at(448, 185));
  UI_WIDGET(ccui_personal_num, ccui_win, guild_war::points(colour::body).at(673, 184));

  // For the losing guild; it lies across both rewards.
  UI_WIDGET(ccui_endText, ccui_win,
            label("很遗憾，本场行会战你们输了，接下来24小时将受到对方行会的BUFF压制", 20, colour::alertRed).at(448, 84));
};

}  // namespace ccs_ui
