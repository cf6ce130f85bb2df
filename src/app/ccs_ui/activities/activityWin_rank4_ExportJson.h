/*
 * Lays out a 674 by 600 score board as a flat tree: the root holds the window, and the window
 * directly holds everything else. A place is therefore no container of its own but a set of
 * widgets that share one height. The two helpers keep the name and points columns in line for the
 * five places and the own row, while frames, medals and slots take their style from the `ranking`
 * parts.
 */
#pragma once

#include "ccs_ui/designs/ranking_parts.h"

namespace ccs_ui {

/// The score board of the monster raid: five fixed places with two reward slots each, and the player's own row under them.
class activityWin_rank4_ExportJson final : public EagerLayout {
  // Fixes the column at x 214, the same x as the name heading, so that callers choose only the
  // place colour and the row height.
  static constexpr LabelDesign name(Colour place, float y) { return ranking::playerName(place, 214, y); }
  // Does the same for the points at x 382. The `ranking::` prefix is needed, since a bare `points`
  // in here names this two-argument member.
  static constexpr LabelDesign points(Colour place, float y) { return ranking::points(place, 382, y); }

 public:
  UI_TOP(ccui_root, panel(674, 600));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(674, 600));
  UI_WIDGET(ccui_Image_3, ccui_win, ranking::boardFrame());
  UI_WIDGET(ccui_Image_2, ccui_win, ranking::boardTitleBar());
  UI_WIDGET(ccui_title, ccui_win, ranking::boardTitle("怪物来袭积分榜"));
  UI_WIDGET(ccui_closeBtn, ccui_win, pushButton(look::close).at(657, 575));
  UI_WIDGET(ccui_Image_6, ccui_win, ranking::boardPanel());
  UI_WIDGET(ccui_Label_7, ccui_win, ranking::heading("排名", 82));
  UI_WIDGET(ccui_Label_7_0, ccui_win, ranking::heading("角色名", 214));
  UI_WIDGET(ccui_NumLabel, ccui_win, ranking::heading("积分", 382));
  UI_WIDGET(ccui_Label_7_0_1_2, ccui_win, ranking::heading("奖励", 537));

  // The five places
  UI_WIDGET(ccui_Image_15, ccui_win, ranking::rowFrame(473));
  // The rows step down by 83 points, 473, 390, 307, 224, but the last step is 82, to 142. Moving a
  // place means changing its frame, its medal or number, name, points and both slots together.
  UI_WIDGET(ccui_Image_15_0, ccui_win, ranking::rowFrame(390));
  UI_WIDGET(ccui_Image_15_1, ccui_win, ranking::rowFrame(307));
  UI_WIDGET(ccui_Image_15_2, ccui_win, ranking::rowFrame(224));
  UI_WIDGET(ccui_Image_15_3, ccui_win, ranking::rowFrame(142));
  UI_WIDGET(ccui_Image_21, ccui_win, ranking::ownBar());
  UI_WIDGET(ccui_Image_22, ccui_win, image(ranking::firstMedal).at(85, 473));
  UI_WIDGET(ccui_Image_22_0, ccui_win, image(ranking::secondMedal).at(85, 390));
  UI_WIDGET(ccui_Image_22_0_1, ccui_win, image(ranking::thirdMedal).at(85, 307));
  UI_WIDGET(ccui_Label_27, ccui_win, ranking::placeNumber("4", 85, 224));
  UI_WIDGET(ccui_Label_27_0, ccui_win, ranking::placeNumber("5", 85, 142));
  UI_WIDGET(ccui_name1, ccui_win, name(ranking::firstPlace, 473));
  UI_WIDGET(ccui_name2, ccui_win, name(ranking::secondPlace, 390));
  UI_WIDGET(ccui_name3, ccui_win, name(ranking::thirdPlace, 307));
  UI_WIDGET(ccui_name4, ccui_win, name(colour::body, 224));
  UI_WIDGET(ccui_name5, ccui_win, name(colour::body, 142));
  UI_WIDGET(ccui_num1, ccui_win, points(ranking::firstPlace, 473));
  UI_WIDGET(ccui_num2, ccui_win, points(ranking::secondPlace, 390));
  UI_WIDGET(ccui_num3, ccui_win, points(ranking::thirdPlace, 307));
  UI_WIDGET(ccui_num4, ccui_win, points(colour::body, 224));
  UI_WIDGET(ccui_num5, ccui_win, points(colour::body, 142));

  // The rewards of each place
  UI_WIDGET(ccui_good1_1, ccui_win, ranking::slot(492, 473));
  // The first digit in a slot's name is the place, the second the column. Columns 492 and 579 have
  // their middle at 535.5, under the reward heading at 537.
  UI_WIDGET(ccui_good1_2, ccui_win, ranking::slot(579, 473));
  UI_WIDGET(ccui_good2_1, ccui_win, ranking::slot(492, 390));
  UI_WIDGET(ccui_good2_2, ccui_win, ranking::slot(579, 390));
  UI_WIDGET(ccui_good3_1, ccui_win, ranking::slot(492, 307));
  UI_WIDGET(ccui_good3_2, ccui_win, ranking::slot(579, 307));
  UI_WIDGET(ccui_good4_1, ccui_win, ranking::slot(492, 224));
  UI_WIDGET(ccui_good4_2, ccui_win, ranking::slot(579, 224));
  UI_WIDGET(ccui_good5_1, ccui_win, ranking::slot(492, 142));
  UI_WIDGET(ccui_good5_2, ccui_win, ranking::slot(579, 142));

  UI_WIDGET(ccui_tips, ccui_win, ranking::rule(ranking::monsterRule));

  // The own row. The place is there as a number and as a medal; the owner hides one.
  UI_WIDGET(ccui_rankLabel, ccui_win, ranking::placeNumber("5", 85, 80));
  // The own row reuses the column helpers at height 80 but has no reward slots. `ownBar()` takes
  // no height, so these labels must follow if the bar moves.
  UI_WIDGET(ccui_nameLabel, ccui_win, name(colour::body, 80));
  UI_WIDGET(ccui_numberLabel, ccui_win, points(colour::body, 80));
  UI_WIDGET(ccui_rankIcon, ccui_win, image(ranking::firstMedal).at(85, 80));
};

}  // namespace ccs_ui
