#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The pop-up from which the player picks the gem to inlay. The owner puts a gem choice row for each gem into `ccui_Layer`.
class gemWin_setWin_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(368, 352));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(368, 352));
  UI_WIDGET(ccui_Image_2, ccui_win, nineSlice(frame::tip, 368, 352).at(184, 176));
  UI_WIDGET(ccui_Image_3, ccui_win, stretched(frame::tipTitleBar, 360, 32).at(184, 328));
  UI_WIDGET(ccui_Label_4, ccui_win, label("材料镶嵌", 20, colour::lightGold).at(184, 328));
  UI_WIDGET(ccui_Layer, ccui_win, panel(340, 300).at(14, 8));
};

}  // namespace ccs_ui
