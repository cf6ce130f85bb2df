#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The window of past guild wars. The layout is as large as its inner panel: the frame and the title bar lie outside it.
class guildWarWin_history_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(708, 508));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(708, 508));
  UI_WIDGET(ccui_Image_2_0, ccui_win, nineSlice("com_second_frame1.png", {32, 32, 1, 1}, 760, 540).at(355, 252));
  UI_WIDGET(ccui_Image_2_0_1, ccui_win, nineSlice(frame::dialogTitleBar, 755, 45).at(354, 534));
  UI_WIDGET(ccui_Image_2, ccui_win, nineSlice(frame::innerPanel, 708, 508).at(354, 252));
  UI_WIDGET(ccui_Layer, ccui_win, panel(700, 490).at(3, 6));
  UI_WIDGET(ccui_Label_14, ccui_win, label("历史记录", 22, colour::listHeading).at(354, 531));
  UI_WIDGET(ccui_closeBtn, ccui_win, appButton(look::close).at(716, 535));
};

}  // namespace ccs_ui
