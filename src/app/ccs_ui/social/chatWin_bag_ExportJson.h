#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The bag of the chat window, from which the player picks items to send. The owner puts the items into `ccui_layer`.
class chatWin_bag_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(465, 432));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(465, 432));
  UI_WIDGET(ccui_Image_2, ccui_win, nineSlice(frame::window, 465, 432).at(238, 216));
  UI_WIDGET(ccui_Image_3, ccui_win, image(frame::titlePlate).at(238, 439));
  UI_WIDGET(ccui_Label_4, ccui_win, label("背包", 22, colour::windowTitle).at(238, 429));
  UI_WIDGET(ccui_Image_2_0, ccui_win, nineSlice(frame::innerPanel, 400, 365).at(240, 210));
  UI_WIDGET(ccui_layer, ccui_win, panel(400, 365).at(40, 27));
  UI_WIDGET(ccui_closeBtn, ccui_win, pushButton(look::close).at(452, 412));
};

}  // namespace ccs_ui
