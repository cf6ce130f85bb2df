#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// One tab of the chained deal pack page: a picture and its selection frame. The owner takes its touches; it has no button.
class juhuilibaoItem1_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(195, 120));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(195, 120));
  UI_WIDGET(ccui_Btn, ccui_win, image("com_item_choose1.png").at(96, 60));  // an image, not a button
  UI_WIDGET(ccui_choose, ccui_win, nineSlice("com_item_choose1.png", {32, 32, 1, 1}, 205, 125).at(96, 60));
};

}  // namespace ccs_ui
