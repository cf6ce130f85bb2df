#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// One map of the card book's map list: a picture with the map's name, and its selection frame.
class bookWin_item1_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(139, 50));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(139, 50).at(-1, 0));
  UI_WIDGET(ccui_btn, ccui_win, image("bookWin_btn1.png").at(70, 23));  // an image, not a button
  UI_WIDGET(ccui_Label, ccui_win, label("天魔神殿", 20, colour::ruleHeading).at(72, 23));
  UI_WIDGET(ccui_choose, ccui_win, nineSlice("com_item_choose1.png", {41, 41, 1, 32}, 152, 62).at(70, 22));
};

}  // namespace ccs_ui
