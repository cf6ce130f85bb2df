#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The pop-up "喝药设置" from which the player picks the potion of a slot of the potion page. The owner puts the potion choice rows
/// into `ccui_layer` and closes it: it has no close button.
class SOW_sysDrug_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(395, 389));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(395, 389));
  UI_WIDGET(ccui_Image_2, ccui_win, nineSlice(frame::tip, 395, 389).at(197.5, 194.5));
  UI_WIDGET(ccui_Image_3, ccui_win, stretched(frame::tipTitleBar, 390, 32).at(197.5, 364));
  UI_WIDGET(ccui_Image_4, ccui_win, nineSlice(frame::tipPanel, 372, 332).at(197.5, 178));
  UI_WIDGET(ccui_layer, ccui_win, panel(372, 332).at(11.5, 12));
  UI_WIDGET(ccui_Label_6, ccui_win, label("喝药设置", 20, colour::tipTitle).at(197.5, 364));
};

}  // namespace ccs_ui
