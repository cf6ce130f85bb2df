#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The sixteen special equipment slots in two columns of eight, taller than the slot list that scrolls it. The last three of the
/// right column stand two points further left.
class equipCreateWin_upgrade_special_ExportJson final : public EagerLayout {
  static constexpr PanelDesign holder(float x, float y) { return panel(65, 65).at(x, y); }

 public:
  UI_TOP(ccui_root, panel(240, 620));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(240, 620));

  UI_WIDGET(ccui_itemSpLayer1, ccui_win, holder(25, 551));
  UI_WIDGET(ccui_itemSpLayer2, ccui_win, holder(25, 473));
  UI_WIDGET(ccui_itemSpLayer3, ccui_win, holder(25, 395));
  UI_WIDGET(ccui_itemSpLayer4, ccui_win, holder(25, 317));
  UI_WIDGET(ccui_itemSpLayer5, ccui_win, holder(25, 239));
  UI_WIDGET(ccui_itemSpLayer6, ccui_win, holder(25, 161));
  UI_WIDGET(ccui_itemSpLayer7, ccui_win, holder(25, 83));
  UI_WIDGET(ccui_itemSpLayer8, ccui_win, holder(25, 5));

  UI_WIDGET(ccui_itemSpLayer9, ccui_win, holder(148, 551));
  UI_WIDGET(ccui_itemSpLayer10, ccui_win, holder(148, 473));
  UI_WIDGET(ccui_itemSpLayer11, ccui_win, holder(148, 395));
  UI_WIDGET(ccui_itemSpLayer12, ccui_win, holder(148, 317));
  UI_WIDGET(ccui_itemSpLayer13, ccui_win, holder(148, 239));
  UI_WIDGET(ccui_itemSpLayer14, ccui_win, holder(146, 161));
  UI_WIDGET(ccui_itemSpLayer15, ccui_win, holder(146, 83));
  UI_WIDGET(ccui_itemSpLayer16, ccui_win, holder(146, 5));
};

}  // namespace ccs_ui
