#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// One potion of the shortcut-potion chooser: its slot, name and description. The add icon lies in a hidden panel, and the
/// locked overlay is hidden.
class SOW_QuickDrugItem_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(310, 100));
  UI_WIDGET(ccui_win, ccui_root, panel(310, 100));
  UI_WIDGET(ccui_Image_2, ccui_win, stretched("sysPptionWin_titleChoice1.png", 310, 97).at(155, 50));
  UI_WIDGET(ccui_goods, ccui_win, image(frame::itemSlot).at(50, 50));
  UI_WIDGET(ccui_name, ccui_win, label("强效金创药", 18, colour::white).at(95, 74, anchor::left));
  UI_WIDGET(ccui_explain, ccui_win, label("强效金创药", 16, colour::white).wrapped(192, 48).at(95, 60, anchor::topLeft));
  UI_WIDGET(ccui_Layer1, ccui_win, panel(220, 94).at(88, 3));
  UI_WIDGET(ccui_Layer2, ccui_win, panel(70, 70).at(15, 15).hidden());
  UI_WIDGET(ccui_add, ccui_Layer2, image("sysPptionWin_item_add2.png").at(35, 35));

  UI_WIDGET(ccui_blackLayer, ccui_win, panel(310, 100).hidden());
  UI_WIDGET(ccui_Image_72, ccui_blackLayer, stretched("sysPptionWin_drugBlack.png", 310, 95).at(155, 50));
  UI_WIDGET(ccui_tips, ccui_blackLayer, label("10转后可使用", 24, {255, 255, 153}).at(155, 50));
};

}  // namespace ccs_ui
