#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// A player found by the player search, as wide as its result list, with a selection frame for the owner to show on the chosen
/// row.
class challengeBookWin_findItem_ExportJson final : public EagerLayout {
  static constexpr LabelDesign column(Literal sample, float x, float y) { return label(sample, 18, colour::captionGold).at(x, y); }

 public:
  UI_TOP(ccui_root, panel(410, 38));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(410, 38));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(frame::rankRow, 410, 38).at(205, 19));
  UI_WIDGET(ccui_name, ccui_win, column("啦啦啦啦啦了", 62, 17));
  UI_WIDGET(ccui_lv, ccui_win, column("10转120级", 183, 17));
  UI_WIDGET(ccui_career, ccui_win, column("战士", 275, 18));
  UI_WIDGET(ccui_server, ccui_win, column("S1000", 364, 18));
  UI_WIDGET(ccui_choose, ccui_win, nineSlice("com_item_choose2.png", {32, 32, 1, 27}, 416, 40).at(206, 17).hidden());
};

}  // namespace ccs_ui
