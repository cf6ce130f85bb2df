#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// One claim in the record of a VIP red packet: who, when and how many ingots. The amount reaches beyond the row's right edge.
class happyPacketWin_rewardItem_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(265, 73));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(265, 73));
  UI_WIDGET(ccui_time, ccui_win, label("17:34", 16, colour::body).at(79, 20, anchor::left));
  UI_WIDGET(ccui_name, ccui_win, label("这就是六个字", 16, colour::tipText).at(80, 58, anchor::left));
  UI_WIDGET(ccui_headBg, ccui_win, image("redPacketWin_headBg.png").at(37, 37));
  UI_WIDGET(ccui_head, ccui_win, image("redPacketWin_10001.png").at(37, 37));
  UI_WIDGET(ccui_goldNum, ccui_win, label("200", 18, colour::limeGreen).at(259, 58));
  UI_WIDGET(ccui_goldIcon, ccui_win, image("redPacketWin_gold1.png").scaled(0.799999952).at(293, 58));
  UI_WIDGET(ccui_Image_23, ccui_win, image("redPacketWin_line.png").at(158, -1));
};

}  // namespace ccs_ui
