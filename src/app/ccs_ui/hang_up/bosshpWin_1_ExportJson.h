#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The targeted boss over the scene: its name and head on a head background, its level on a badge, its HP bar with the figures, the
/// player who holds its hate on a plate along the bottom, and a time.
class bosshpWin_1_ExportJson final : public ReportingLayout {
  static constexpr LabelDesign text(Literal sample, float x, float y) { return label(sample, 14, colour::white).at(x, y); }

 public:
  UI_REPORTING(bosshpWin_1_ExportJson, "sceneUI0");

  UI_TOP(ccui_root, panel(236, 100).tag(3));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(236, 100).at(1, -2).tag(5));
  UI_WIDGET(ccui_bossheadBg, ccui_win, image("scene_bossheadBg.png").lateSize(223, 85).at(116, 57).tag(6));
  UI_WIDGET(ccui_bossNameLab, ccui_bossheadBg, text("123", 77.5F, 63.5F).tag(17));
  UI_WIDGET(ccui_bossHeadLay, ccui_bossheadBg, panel(10, 10).at(170.5F, 42.5F).tag(24));
  UI_WIDGET(ccui_bosscarrerBg, ccui_win, image("scene_bosscarrerBg.png").lateSize(32, 31).at(159, 80).tag(7));
  UI_WIDGET(ccui_bosslvLab, ccui_bosscarrerBg, text("99", 16, 16.5F).tag(13));
  UI_WIDGET(ccui_heteBg, ccui_win, image("scene_HateBg.png").lateSize(148, 38).at(75, 22).tag(8));
  UI_WIDGET(ccui_heteLab, ccui_heteBg, text("Text Label", 39, 20).anchored(anchor::left).tag(18));
  UI_WIDGET(ccui_heteHeadLay, ccui_heteBg, panel(10, 10).at(20, 19).tag(25));
  // A picture, not a bar: its left end stays put whatever width the owner draws it at.
  UI_WIDGET(ccui_bossHpPic, ccui_win, image("scene_roleBloodBar2.png").lateSize(102, 11).at(37, 54, anchor::left).tag(9));
  UI_WIDGET(ccui_hpPrecentLab, ccui_win, text("9999/9999", 88, 55).tag(12));
  UI_WIDGET(ccui_timeLabel, ccui_win, label("15：00", 14, colour::timeGreen).at(180, 15).tag(32));
};

}  // namespace ccs_ui
