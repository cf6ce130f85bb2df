#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The dialog for claiming experience jades. The owner stacks jade rows in `ccui_Layer`.
class expBoxWin_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(448, 390));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(448, 390));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(frame::tip, 448, 390).at(226, 192));
  UI_WIDGET(ccui_Image_3, ccui_win, stretched(frame::tipTitleBar, 438, 32).at(225, 364));
  UI_WIDGET(ccui_Label_5, ccui_win, label("经验玉领取", 20, colour::tipTitle).at(225, 366));
  UI_WIDGET(ccui_closeBtn, ccui_win, pushButton(look::closeInAllStates).at(430, 366));
  UI_WIDGET(ccui_Layer, ccui_win, panel(400, 284).at(26, 63));
  UI_WIDGET(ccui_getBtn, ccui_win, pushButton(look::second, "领取").at(233, 36));
};

}  // namespace ccs_ui
