#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The pop-up "喝药设置" from which the player picks the shortcut potion. The owner puts the shortcut-potion choice rows into
/// `ccui_layer`.
class SOW_QuickDrugWin_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(328, 399));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(328, 399));
  UI_WIDGET(ccui_Image_2, ccui_win, nineSlice(frame::tip, 328, 399).at(164, 199.5));
  UI_WIDGET(ccui_Image_3, ccui_win, stretched(frame::tipTitleBar, 320, 32).at(164, 374));
  UI_WIDGET(ccui_Image_4, ccui_win, nineSlice(frame::tipPanel, 310, 346).at(164, 184));
  UI_WIDGET(ccui_layer, ccui_win, panel(310, 340).at(9, 17));  // its top level with the inner panel's
  UI_WIDGET(ccui_Label_6, ccui_win, label("喝药设置", 20, colour::tipTitle).at(164, 374));
  UI_WIDGET(ccui_closeBtn, ccui_win, pushButton(look::close).at(306, 374));
};

}  // namespace ccs_ui
