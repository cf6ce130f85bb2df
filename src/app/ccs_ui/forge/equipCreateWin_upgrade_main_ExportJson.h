#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The ten main equipment slots, for a grid layer of the slot chooser: empty 65x65 holders for slot cells, slots 1 to 5 down the
/// left column and 6 to 10 down the right.
class equipCreateWin_upgrade_main_ExportJson final : public EagerLayout {
  static constexpr PanelDesign holder(float x, float y) { return panel(65, 65).at(x, y); }

 public:
  UI_TOP(ccui_root, panel(300, 390));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(300, 390));

  UI_WIDGET(ccui_itemLayer1, ccui_win, holder(54, 315));
  UI_WIDGET(ccui_itemLayer2, ccui_win, holder(54, 238));
  UI_WIDGET(ccui_itemLayer3, ccui_win, holder(54, 162));
  UI_WIDGET(ccui_itemLayer4, ccui_win, holder(54, 86));
  UI_WIDGET(ccui_itemLayer5, ccui_win, holder(54, 9));

  UI_WIDGET(ccui_itemLayer6, ccui_win, holder(182, 315));
  UI_WIDGET(ccui_itemLayer7, ccui_win, holder(182, 238));
  UI_WIDGET(ccui_itemLayer8, ccui_win, holder(182, 162));
  UI_WIDGET(ccui_itemLayer9, ccui_win, holder(182, 86));
  UI_WIDGET(ccui_itemLayer10, ccui_win, holder(182, 9));
};

}  // namespace ccs_ui
