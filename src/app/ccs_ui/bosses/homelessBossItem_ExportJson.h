#pragma once

#include "ccs_ui/designs/boss_parts.h"

namespace ccs_ui {

/// One wandering boss in a boss list of the owner's: its head area under a head frame with its level, its name on a title line,
/// its refresh interval and where it is met, and at the right an empty strip for its rare drops.
class homelessBossItem_ExportJson final : public ReportingLayout {
  static constexpr Colour nameRose{225, 198, 176};
  static constexpr LabelDesign caption(Literal text, float y) { return label(text, 18, colour::listHeading).at(116, y, anchor::left); }

 public:
  UI_REPORTING(homelessBossItem_ExportJson, "commonUI0", "bossWin0");

  UI_TOP(ccui_root, panel(690, 120).tag(78));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(690, 120).tag(79));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice("com_blockBg.png", {18, 18, 1, 1}, 690, 120).at(345, 60).tag(80));
  UI_WIDGET(ccui_titleLine, ccui_win, image("boss_titleLine.png").lateSize(293, 38).at(198, 90).tag(82));
  UI_WIDGET(ccui_headIcon, ccui_win, panel(94, 91).at(12, 17).tag(140));  // the owner's head picture
  UI_WIDGET(ccui_headBg, ccui_win, image("boss_headframe.png").lateSize(94, 91).at(59, 62).tag(81));

  UI_WIDGET(ccui_nameLabel, ccui_win, label("血魔血魔血魔", 20, nameRose).at(116, 92, anchor::left).tag(83));
  UI_WIDGET(ccui_label2, ccui_win, caption("刷新频率：", 54).tag(85));
  UI_WIDGET(ccui_label3, ccui_win, caption("出现地点：", 26).tag(87));
  UI_WIDGET(ccui_timeLabel, ccui_win, label("30分钟", 18, boss::rowGreen).at(210, 54, anchor::left).tag(89));
  UI_WIDGET(ccui_locationLabel, ccui_win, label("随机主城", 18, nameRose).at(210, 26, anchor::left).tag(91));

  UI_WIDGET(ccui_titleLabel, ccui_win, label("珍稀掉落", 20, colour::listHeading).at(496, 97).tag(93));
  UI_WIDGET(ccui_rewardLayer, ccui_win, panel(370, 70).at(313, 8).tag(94));  // the owner's drop slots
  UI_WIDGET(ccui_lvLabel, ccui_win, label("99", 18, colour::white).at(87, 33).tag(141));
};

}  // namespace ccs_ui
