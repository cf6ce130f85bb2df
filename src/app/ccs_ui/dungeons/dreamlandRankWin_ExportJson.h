#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The Dreamland's exploration ranking, a pop-up titled "探索排行榜": the column heads over a list area for seven rows, and under
/// it the player's own rank and explored rooms.
class dreamlandRankWin_ExportJson final : public ReportingLayout {
  static constexpr Colour headOrange{240, 174, 24};
  static constexpr LabelDesign head(Literal text, float x) { return label(text, 18, headOrange).at(x, 300); }
  static constexpr LabelDesign own(Literal text, float fontSize, float x) { return label(text, fontSize, colour::listHeading).at(x, 24); }

 public:
  UI_REPORTING(dreamlandRankWin_ExportJson, "commonUI0", "dreamlandWin0");

  UI_TOP(ccui_root, panel(334, 354).tag(342));
  UI_WIDGET(ccui_win, ccui_root, panel(334, 354).tag(344));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(frame::tip, 334, 354).at(167, 177).tag(345));
  UI_WIDGET(ccui_Label_9, ccui_win, label("探索排行榜", 20, colour::headingCream).at(167, 334).z(1).tag(364));  // over the title bar
  UI_WIDGET(ccui_Image_10, ccui_win, stretched(frame::line, 320, 3).at(166, 40).tag(365));
  UI_WIDGET(ccui_titleBg, ccui_win, stretched(frame::tipTitleBar, 327, 26).at(166, 333).tag(367));
  UI_WIDGET(ccui_closeBtn, ccui_win, pushButton(look::close).at(311, 331).scaled(0.799999952F).tag(368));
  UI_WIDGET(ccui_mainLayer, ccui_win, panel(314, 241).at(9, 43).tag(369));  // the rows

  UI_WIDGET(ccui_rank, ccui_win, head("排名", 39).tag(370));
  UI_WIDGET(ccui_name, ccui_win, head("名字", 132).tag(373));
  UI_WIDGET(ccui_room, ccui_win, head("已探索房间数", 262).tag(375));

  UI_WIDGET(ccui_Label_21, ccui_win, own("我的排名:", 18, 52).tag(376));
  UI_WIDGET(ccui_rankLabel, ccui_win, own("1", 18, 92).anchored(anchor::left).tag(378));
  UI_WIDGET(ccui_Label_21_0, ccui_win, own("已探索房间数:", 18, 241).tag(381));
  UI_WIDGET(ccui_roomLabel, ccui_win, own("99", 16, 299).anchored(anchor::left).tag(383));
};

}  // namespace ccs_ui
