#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The tip that explains activity points, beside the daily task window.
class dailytaskWin_information_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(450, 240));
  UI_WIDGET(ccui_win, ccui_root, panel(450, 240));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(frame::tip, 450, 240).at(0, 0, anchor::bottomLeft));
  UI_WIDGET(ccui_Image_3, ccui_win, nineSlice(frame::slicedLine, 308, 2).at(225, 201));
  UI_WIDGET(ccui_Image_4, ccui_win, image("com_tip_point.png").at(38, 92));
  UI_WIDGET(ccui_Image_4_1, ccui_win, image("com_tip_point.png").at(37, 169));
  UI_WIDGET(ccui_Image_4_2, ccui_win, image("com_tip_point.png").at(37, 128));
  UI_WIDGET(ccui_Label_9, ccui_win, label("完成每日任务可以获得活跃值", 18, colour::body).at(56, 168, anchor::left));
  UI_WIDGET(ccui_Label_9_0, ccui_win, label("达到一定的活跃值可以获得丰富奖励", 18, colour::body).at(56, 130, anchor::left));
  UI_WIDGET(ccui_Label_9_1, ccui_win, label("活跃值达到一定量可以升级炼体，获得属性奖励", 18, colour::body).at(56, 92, anchor::left));
  UI_WIDGET(ccui_Label_9_1_0, ccui_win, label("系统说明", 20, colour::tipTitle).at(225, 217));
};

}  // namespace ccs_ui
