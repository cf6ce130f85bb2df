#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// One reward row of the first top-grade drop page: the top-grade level with its slot, two reward slots, the places left and a
/// claim button.
class highestFirstItem_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(650, 96));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(650, 96));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice("highestFirstWin_bg3.png", {56, 48, 1, 1}, 650, 95).at(325, 49));
  UI_WIDGET(ccui_getBtn, ccui_win, appButton(look::second, "领取").at(584, 49));
  UI_WIDGET(ccui_name, ccui_win, label("2转极品", 18, colour::white).at(62, 49));
  UI_WIDGET(ccui_goods1, ccui_win, image(frame::itemSlot).at(150, 49));
  UI_WIDGET(ccui_line, ccui_win, image("highestFirstWin_line2.png").at(200, 49));
  UI_WIDGET(ccui_reward1, ccui_win, image(frame::itemSlot).at(256, 48));
  UI_WIDGET(ccui_reward2, ccui_win, image(frame::itemSlot).at(344, 49));
  UI_WIDGET(ccui_number, ccui_win, label("30名", 16, colour::lightGold).at(456, 60));
  UI_WIDGET(ccui_Image_60, ccui_win, image("highestFirstWin_word1.png").at(465, 30));
};

}  // namespace ccs_ui
