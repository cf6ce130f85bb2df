#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The older event hall: the event tabs in a column on the left, the page of one event on the right. The owner stacks the tab
/// entries in `ccui_leftLayer` and puts the page in `ccui_rightLayer`, which is 670 by 505.
class jingCaiHuoDongWin_main_ExportJson final : public ReportingLayout {
 public:
  UI_REPORTING(jingCaiHuoDongWin_main_ExportJson, "commonUI0", "jingCaiHuoDongWin0");

  UI_TOP(ccui_root, panel(996, 600).tag(1));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(996, 600).tag(2));
  UI_WIDGET(ccui_bg, ccui_win, image("jingCaiHuoDongWin_bg1.png").lateSize(996, 599).at(496, 300).tag(3));
  UI_WIDGET(ccui_title, ccui_win, image("jingCaiHuoDongWin_title1.png").lateSize(173, 51).at(496, 565).tag(4));
  UI_WIDGET(ccui_leftBg, ccui_win, nineSlice(frame::windowPanel, 196, 513).at(155, 273).tag(5));
  UI_WIDGET(ccui_rightBg, ccui_win, nineSlice(frame::windowPanel, 682, 513).at(598, 273).tag(7));
  UI_WIDGET(ccui_leftLayer, ccui_win, panel(190, 505).at(60, 21).tag(8));
  UI_WIDGET(ccui_rightLayer, ccui_win, panel(670, 505).at(263, 21).tag(10));
};

}  // namespace ccs_ui
