#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The page of the chained deal packs, the size of the older event hall's page area: a strip for the tab cells, the rule, and a
/// layer for the pack cards, three side by side.
class juhuilibaoItem2_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(670, 505));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(670, 505));
  UI_WIDGET(ccui_listLayer, ccui_win, panel(658, 120).at(7, 382));
  UI_WIDGET(ccui_bg, ccui_win, image("com_106_btn1.png").at(336, 187));
  UI_WIDGET(ccui_Label_21, ccui_win, label("礼包越买越便宜（每日0点重置）", 22, colour::brightGreen).at(340, 362));
  UI_WIDGET(ccui_itemLayer, ccui_win, panel(670, 350).at(12, 5));
};

}  // namespace ccs_ui
