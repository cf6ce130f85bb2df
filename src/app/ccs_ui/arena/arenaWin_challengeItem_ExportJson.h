#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// One arena opponent in a row: a box at the left, the name and career on a title bar, combat power and rank below, and a
/// "挑战" button at the right.
class arenaWin_challengeItem_ExportJson final : public ReportingLayout {
  static constexpr LabelDesign text(Literal text, float x, float y) { return label(text, 20, colour::body).at(x, y, anchor::left); }

 public:
  UI_REPORTING(arenaWin_challengeItem_ExportJson, "commonUI0", "arenaWin0");

  UI_TOP(ccui_root, panel(580, 96).tag(50));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(580, 96).at(-1, 1).tag(51));
  UI_WIDGET(ccui_Image_2, ccui_win, nineSlice(frame::itemCard, 580, 96).at(292, 47).tag(52));
  UI_WIDGET(ccui_Image_21, ccui_win, stretched(frame::sectionBar.name, 200, 30).at(190, 64).tag(533));
  UI_WIDGET(ccui_Image_2_0, ccui_win, image(frame::tipBox.name).lateSize(64, 64).at(49, 45).tag(54));

  UI_WIDGET(ccui_name, ccui_win, label("Text Label", 20, colour::lightGold).at(90, 65, anchor::left).tag(55));
  UI_WIDGET(ccui_name_0, ccui_win, text("战斗力：", 90, 24).tag(57));
  UI_WIDGET(ccui_battle, ccui_win, text("1000000", 170, 24).tag(60));
  UI_WIDGET(ccui_career, ccui_win, text("战士", 216, 64).tag(62));
  UI_WIDGET(ccui_name_0_1, ccui_win, text("排名：", 315, 24).tag(65));
  UI_WIDGET(ccui_battle_2, ccui_win, text("100", 378, 24).tag(66));

  UI_WIDGET(ccui_challengeBtn, ccui_win, pushButton(look::standard, "挑战").at(505, 48).tag(67));
};

}  // namespace ccs_ui
