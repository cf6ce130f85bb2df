#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The panel that shows the points during the guild melee: a scrolling list, and under it the player's own entry.
class gvgList_ExportJson final : public StreamedLayout {
 public:
  UI_STREAMED(gvgList_ExportJson, "commonUI0", "sceneUI0", "gvgWin0");

  UI_TOP(ccui_root, panel(234, 249).tag(4));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(253, 249).tag(4));

  UI_WIDGET(ccui_mainLayer, ccui_win, panel(234, 249).tag(255));
  UI_WIDGET(ccui_bg, ccui_mainLayer, nineSlice("task_bg.png", {115, 76, 1, 1}, 234, 214).at(120, 103).tag(6));
  UI_WIDGET(ccui_line, ccui_mainLayer, image("50.png").lateSize(205.2, 1.8).scaled(0.6, 0.9).at(133, 42).tag(74));
  UI_WIDGET(ccui_ListView, ccui_mainLayer, listView(208, 156).centringRows().bouncing().at(13, 41).tag(343));
  UI_WIDGET(ccui_name, ccui_mainLayer, label("名字名字名字", 16, {255, 235, 62}).at(119, 23).tag(446));
  UI_WIDGET(ccui_rank, ccui_mainLayer, label("111.", 16, colour::headingCream).at(43, 23).tag(448));
  UI_WIDGET(ccui_point, ccui_mainLayer, label("999", 16, colour::headingCream).at(199, 23).tag(450));

  // The title bar. The retract control is an image, not a button.
  UI_WIDGET(ccui_titleBg, ccui_win, nineSlice("tasknaviBg.png", {20, 20, 1, 1}, 230, 40).at(118, 227).tag(551));
  UI_WIDGET(ccui_line2, ccui_titleBg, image("taskLine.png").lateSize(2, 30).at(184, 23).tag(553));
  UI_WIDGET(ccui_titleLabel, ccui_titleBg, label("积分排名", 18, {246, 153, 14}).at(115, 22).tag(10));
  UI_WIDGET(ccui_retractBtn, ccui_titleBg, image("scene_tasknaviLeftBtn.png").lateSize(44, 33).at(204, 22).tag(342));
};

}  // namespace ccs_ui
