#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The full-screen window of today's goals: a frame on the left for the goal rows, and on the right the day's activity points on
/// their bar over a frame for the reward tier rows. The owner lays the rows over the frames.
class goalWin_1_ExportJson final : public ReportingLayout {
  static constexpr SlicedFrame rowFrame{"mainFrameBg19.png", {30, 30, 1, 1}};

 public:
  UI_REPORTING(goalWin_1_ExportJson, "commonUI0");

  UI_TOP(ccui_root, panel(960, 640).tag(3));
  UI_WIDGET(ccui_win, ccui_root, panel(960, 640).tag(4));
  UI_WIDGET(ccui_Image_4, ccui_win, image("com_winBg.png").lateSize(960, 577).at(480, 288).tag(7));
  UI_WIDGET(ccui_Image_5, ccui_win, image("com_winTitleBg.png").lateSize(961, 64).at(480, 608).tag(8));
  UI_WIDGET(ccui_Label_5, ccui_win, label("今日目标", 28, {238, 218, 179}).at(488, 607).tag(9));
  UI_WIDGET(ccui_Image_6, ccui_win, nineSlice("com_equipLayerBg.png", {200, 200, 1, 1}, 912, 528).at(482, 290).tag(10));

  UI_WIDGET(ccui_Image_7, ccui_win, nineSlice(rowFrame, 390, 512).at(233, 290).tag(11));

  // The activity points
  UI_WIDGET(ccui_Image_8, ccui_win, nineSlice(rowFrame, 490, 78).at(681, 505).tag(12));
  UI_WIDGET(ccui_Image_9, ccui_win, image("com_listbg13.png").lateSize(103, 24).at(498, 523).tag(13));
  UI_WIDGET(ccui_Label_10, ccui_win, label("（每天0点重置活跃度）", 16, colour::warning).at(632, 526).tag(14));
  UI_WIDGET(ccui_Image_11, ccui_win, image("com_listbg12.png").lateSize(454, 31).at(679, 488).tag(15));
  UI_WIDGET(ccui_progress, ccui_win, loadingBar("com_listbg11.png", 411, 10).at(679, 491).tag(62));
  UI_WIDGET(ccui_goalPoint, ccui_win, label("50/100", 15, {238, 218, 179}).at(682, 491).tag(17));

  UI_WIDGET(ccui_Image_14, ccui_win, nineSlice(rowFrame, 490, 428).at(681, 249).tag(18));
  UI_WIDGET(ccui_close, ccui_win, pushButton(look::close).at(930, 607).tag(35));
};

}  // namespace ccs_ui
