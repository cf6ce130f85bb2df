#pragma once

#include "ccs_ui/designs/activity_parts.h"

namespace ccs_ui {

/// The ranking board of the winner-is-king event, in the event's own art: five fixed places with two rewards each, the player's
/// own row with the survival reward, and the player's place and points at the foot.
class activityWin_rank5_ExportJson final : public EagerLayout {
  static constexpr LabelDesign name(Literal sample, Colour place, float y) { return label(sample, 20, place).at(235, y); }
  static constexpr LabelDesign points(float x, float y) { return label("99999", 20, colour::limeGreen).at(x, y); }
  static constexpr LabelDesign placeNumber(Literal place, float y) { return label(place, 22, colour::white).at(100, y); }

 public:
  UI_TOP(ccui_root, panel(674, 600));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(674, 600));
  UI_WIDGET(ccui_Image_BG, ccui_win, image("szww_rank_BG1.png").at(337, 300));
  UI_WIDGET(ccui_Image_title, ccui_win, image("szww_title.png").at(337, 556));
  UI_WIDGET(ccui_Image_top, ccui_win, image("szww_rank_top.png").at(337, 503).z(1));

  // The places: one background each for the first three, one turned about for places 4 and 5
  UI_WIDGET(ccui_Image_itembg1, ccui_win, image("szww_rank1_bg.png").at(337, 450));
  UI_WIDGET(ccui_Image_itembg2, ccui_win, image("szww_rank2_bg.png").at(337, 375));
  UI_WIDGET(ccui_Image_itembg3, ccui_win, image("szww_rank3_bg.png").at(337, 300));
  UI_WIDGET(ccui_Image_itembg4, ccui_win, image("szww_rank_BG4.png").rotated(180).at(337, 187));
  UI_WIDGET(ccui_Image_itembgmy, ccui_win, image("szww_rank_BG2.png").at(337, 95));
  UI_WIDGET(ccui_Image_rank1, ccui_win, image("szww_rank1.png").at(100, 450));
  UI_WIDGET(ccui_Image_rank2, ccui_win, image("szww_rank2.png").at(100, 375));
  UI_WIDGET(ccui_Image_rank3, ccui_win, image("szww_rank3.png").at(100, 300));
  UI_WIDGET(ccui_Label_rank4, ccui_win, placeNumber("4", 225));
  UI_WIDGET(ccui_Label_ran5, ccui_win, placeNumber("5", 150));
  UI_WIDGET(ccui_Label_name1, ccui_win, name("第一", {255, 204, 0}, 450));
  UI_WIDGET(ccui_Label_name2, ccui_win, name("第一", {216, 0, 255}, 375));
  UI_WIDGET(ccui_Label_name3, ccui_win, name("第一", {0, 186, 255}, 300));
  UI_WIDGET(ccui_Label_name4, ccui_win, name("第一", colour::tipText, 225));
  UI_WIDGET(ccui_Label_name5, ccui_win, name("第一", colour::tipText, 150));
  UI_WIDGET(ccui_Label_score1, ccui_win, points(380, 450));
  UI_WIDGET(ccui_Label_score2, ccui_win, points(380, 375));
  UI_WIDGET(ccui_Label_score3, ccui_win, points(380, 300));
  UI_WIDGET(ccui_Label_score4, ccui_win, points(380, 225));
  UI_WIDGET(ccui_Label_score5, ccui_win, points(380, 150));
  UI_WIDGET(ccui_good1_1, ccui_win, activity::smallSlot(506, 450));
  UI_WIDGET(ccui_good1_2, ccui_win, activity::smallSlot(570, 450));
  UI_WIDGET(ccui_good2_1, ccui_win, activity::smallSlot(506, 375));
  UI_WIDGET(ccui_good2_2, ccui_win, activity::smallSlot(570, 375));
  UI_WIDGET(ccui_good3_1, ccui_win, activity::smallSlot(506, 300));
  UI_WIDGET(ccui_good3_2, ccui_win, activity::smallSlot(570, 300));
  UI_WIDGET(ccui_good4_1, ccui_win, activity::smallSlot(506, 225));
  UI_WIDGET(ccui_good4_2, ccui_win, activity::smallSlot(570, 225));
  UI_WIDGET(ccui_good5_1, ccui_win, activity::smallSlot(506, 150));
  UI_WIDGET(ccui_good5_2, ccui_win, activity::smallSlot(570, 150));

  // The own row: the survival mark in the place column, and the survival reward
  UI_WIDGET(ccui_Image_53, ccui_win, image("szww_endlive.png").at(100, 95));
  UI_WIDGET(ccui_Label_myname, ccui_win, name("玩家名字名字", colour::tipText, 95));
  UI_WIDGET(ccui_Image_56, ccui_win, image("szww_reward_live.png").at(380, 95));
  UI_WIDGET(ccui_good_my1, ccui_win, activity::smallSlot(506, 95));
  UI_WIDGET(ccui_good_my2, ccui_win, activity::smallSlot(570, 95));

  // The player's place and points, on a plate that names them
  UI_WIDGET(ccui_Image_myrank, ccui_win, image("szww_myrank1.png").at(337, 38));
  UI_WIDGET(ccui_Label_myranknum, ccui_win, label("未上榜", 20, colour::white).at(250, 38));
  UI_WIDGET(ccui_Image_close, ccui_win, image(frame::close).at(636, 560).z(1));  // an image, not a button
  UI_WIDGET(ccui_Label_myscorenum, ccui_win, points(480, 38));
};

}  // namespace ccs_ui
