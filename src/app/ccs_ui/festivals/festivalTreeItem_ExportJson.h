#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// One exchange of the festival tree window, as wide as its exchange layer: what is given for what, the daily limit, a get-way
/// button and the exchange button.
class festivalTreeItem_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(517, 93));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(517, 93));
  UI_WIDGET(ccui_bg, ccui_win, image("com_closeBtn2.png").at(270, 46));  // the row's background, at the frame's own size
  UI_WIDGET(ccui_goods1, ccui_win, image(frame::itemSlot).at(51, 46));
  UI_WIDGET(ccui_goods2, ccui_win, image(frame::itemSlot).at(208, 46));
  UI_WIDGET(ccui_Image_11, ccui_win, image("festivalTreeWin_word4.png").at(129, 46));
  UI_WIDGET(ccui_Label_15, ccui_win, label("每日上限：", 16, colour::white).at(271, 22, anchor::left));
  UI_WIDGET(ccui_limitLabel, ccui_win, label("10/20", 16, colour::brightGreen).at(348, 22, anchor::left));
  UI_WIDGET(ccui_wayBtn, ccui_win, appButton(look::itemWayNormal).at(459, 43));
  UI_WIDGET(ccui_getBtn, ccui_win, appButton(look::second, "兑换", 18, colour::captionGold).at(332, 57));
};

}  // namespace ccs_ui
