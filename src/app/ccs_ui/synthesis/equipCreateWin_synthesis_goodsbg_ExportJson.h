#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The pop-up "主装备位置" from which the player picks a piece of equipment for synthesis or devouring. The owner puts a pick row
/// for each piece into `ccui_layer`. The fold arrow is hidden.
class equipCreateWin_synthesis_goodsbg_ExportJson final : public ReportingLayout {
 public:
  UI_REPORTING(equipCreateWin_synthesis_goodsbg_ExportJson, "commonUI0", "equipsCommon0", "equipCreateWin_synthesis0");

  UI_TOP(ccui_root, panel(328, 520).tag(84));
  UI_WIDGET(ccui_win, ccui_root, panel(328, 520).tag(85));
  UI_WIDGET(ccui_Bg, ccui_win, nineSlice(frame::tipInset, 328, 520).at(164, 260).tag(86));
  UI_WIDGET(ccui_Bg1, ccui_win, nineSlice("com_itemBg2.png", {36, 35, 1, 1}, 322, 463).at(164, 234.5).tag(286));
  UI_WIDGET(ccui_Bg2, ccui_win, nineSlice("com_title1.png", {18, 16, 1, 1}, 308, 40).at(164, 490).tag(289));
  // The common left arrow turned to point down
  UI_WIDGET(ccui_guanbi, ccui_win, image("com_arrow3.png").lateSize(27, 49).rotated(-90).at(164, 490).hidden().tag(303));
  UI_WIDGET(ccui_nametips, ccui_win, label("主装备位置", 18, colour::white).wrapped(90, 24).at(164, 490).tag(290));
  UI_WIDGET(ccui_layer, ccui_win, panel(304, 446).at(12, 12).tag(146));
};

}  // namespace ccs_ui
