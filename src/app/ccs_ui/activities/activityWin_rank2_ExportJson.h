#pragma once

#include "ccs_ui/designs/ranking_parts.h"

namespace ccs_ui {

/// The Dreamland's score board: a list area for five ranking rows under four column heads, the player's own row, and a note that
/// stands over the list while nobody is ranked.
class activityWin_rank2_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(674, 600));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(674, 600));
  UI_WIDGET(ccui_Image_3, ccui_win, ranking::boardFrame());
  UI_WIDGET(ccui_Image_2, ccui_win, ranking::boardTitleBar());
  UI_WIDGET(ccui_Label_4, ccui_win, ranking::boardTitle("幻境之地积分榜"));
  UI_WIDGET(ccui_closeBtn, ccui_win, pushButton(look::close).at(657, 575));
  UI_WIDGET(ccui_Image_6, ccui_win, ranking::boardPanel());
  UI_WIDGET(ccui_Label_7, ccui_win, ranking::heading("排名", 82));
  UI_WIDGET(ccui_Label_7_0, ccui_win, ranking::heading("角色名", 214));
  UI_WIDGET(ccui_NumLabel, ccui_win, ranking::heading("积分", 382));
  UI_WIDGET(ccui_Label_7_0_1_2, ccui_win, ranking::heading("奖励", 537));
  UI_WIDGET(ccui_Image_21, ccui_win, ranking::ownBar());
  UI_WIDGET(ccui_tips, ccui_win, ranking::rule("幻境之地前五名排名展示，每次活动结束后重置"));

  // The own row. The place is there as a number and as a medal; the owner hides one.
  UI_WIDGET(ccui_rankLabel, ccui_win, ranking::placeNumber("5", 85, 80));
  UI_WIDGET(ccui_nameLabel, ccui_win, ranking::playerName(colour::body, 214, 80));
  UI_WIDGET(ccui_numberLabel, ccui_win, ranking::points(colour::body, 382, 80));
  UI_WIDGET(ccui_rankIcon, ccui_win, image(ranking::firstMedal).at(85, 80));

  UI_WIDGET(ccui_Layer, ccui_win, panel(620, 410).at(34, 103));  // takes five ranking rows
  UI_WIDGET(ccui_Label_10, ccui_win, label("排名虚位以待", 20, colour::white).at(335, 315));
};

}  // namespace ccs_ui
