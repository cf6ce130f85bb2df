#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The full-screen window of the monthly sign-in: the count of the month's sign-ins over a framed area, where the owner lays
/// out the days.
class dailySignWin_1_ExportJson final : public StreamedLayout {
 public:
  UI_STREAMED(dailySignWin_1_ExportJson, "dailySignWin0");

  UI_TOP(ccui_root, panel(960, 640).tag(3));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(960, 640).tag(4));
  UI_TINTED_LAYER(ccui_win, colour::paleBlueLayer, 100);
  UI_WIDGET(ccui_titleBg, ccui_win, image("com_winTitleBg.png").lateSize(961, 64).at(480, 609).tag(5));
  UI_WIDGET(ccui_titleLable, ccui_titleBg, label("月签到奖励", 28, {238, 218, 179}).at(480.5, 35).tag(14));
  UI_WIDGET(ccui_closeBtn, ccui_titleBg, image(frame::close).lateSize(48, 48).at(930.5, 29).tag(8));  // an image, not a button
  UI_WIDGET(ccui_winBg, ccui_win, image("com_winBg.png").lateSize(960, 577).at(480, 289).tag(9));
  UI_WIDGET(ccui_tipsLabel, ccui_win, label("本月已累积签到1次", 21, {224, 177, 104}).at(483, 548).tag(22));
  UI_WIDGET(ccui_layerBg, ccui_win, nineSlice("com_equipLayerBg.png", {210, 100, 1, 1}, 906, 420).at(481, 317).tag(27));
};

}  // namespace ccs_ui
