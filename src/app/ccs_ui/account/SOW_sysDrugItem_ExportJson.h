#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// One potion of the potion chooser: its slot, name and description. The add icon and the locked overlay are hidden.
class SOW_sysDrugItem_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(352, 100));
  UI_WIDGET(ccui_win, ccui_root, panel(352, 100));
  UI_WIDGET(ccui_Image_2, ccui_win, nineSlice(frame::itemCard, 352, 100).at(176, 50));
  UI_WIDGET(ccui_goods, ccui_win, image(frame::itemSlot).at(50, 50));
  UI_WIDGET(ccui_name, ccui_win, label("强效金创药", 18, colour::white).at(95, 74, anchor::left));
  UI_WIDGET(ccui_explain, ccui_win, label("强效金创药", 16, colour::white).wrapped(230, 48).at(95, 60, anchor::topLeft));
  UI_WIDGET(ccui_add, ccui_win, image("sysPptionWin_item_add.png").at(50, 50).hidden());
  UI_WIDGET(ccui_Layer1, ccui_win, panel(240, 96).at(90, 2));

  UI_WIDGET(ccui_blackLayer, ccui_win, panel(352, 100).hidden());
  UI_WIDGET(ccui_black, ccui_blackLayer, image("sysPptionWin_drugBlack.png").at(176, 50));
  UI_WIDGET(ccui_tips, ccui_blackLayer, label("10转后可使用", 24, {255, 255, 153}).at(176, 50));
};

}  // namespace ccs_ui
