#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// One dungeon of the personal dungeon window's list: its name and level over a line, and its type, on two backgrounds that the
/// owner switches to show the chosen row.
class fubenWin_2_ExportJson final : public StreamedLayout {
 public:
  UI_STREAMED(fubenWin_2_ExportJson, "commonUI0", "fubenWin0");

  UI_TOP(ccui_root, panel(310, 100).tag(331));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(310, 100).tag(332));
  UI_TINTED_LAYER(ccui_win, {150, 200, 255}, 100);
  UI_WIDGET(ccui_Image_3, ccui_win, nineSlice("fuben3.png", {15, 15, 1, 1}, 310, 100).at(155, 50).tag(334));
  UI_WIDGET(ccui_Image_4, ccui_win, nineSlice("fuben4.png", {15, 15, 1, 1}, 310, 100).at(155, 50).tag(335));
  UI_WIDGET(ccui_Image_2, ccui_win, image("fuben1.png").lateSize(197, 3).at(186, 51).tag(333));
  UI_WIDGET(ccui_name, ccui_win, label("幽冥古墓", 20, colour::dimText).at(129, 75).tag(336));
  UI_WIDGET(ccui_type, ccui_win, label("【经验】", 20, colour::dimText).at(119, 30).tag(338));
  UI_WIDGET(ccui_LV, ccui_win, label("LV:99", 20, colour::highlightGreen).at(271, 75).tag(339));
};

}  // namespace ccs_ui
