#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The pop-up "选择道具", in which the player picks an item for the enhance page: a tip frame with its title over one list layer,
/// which holds five item rows whole. It has no close control; the owner closes it.
class equipCreateWin_upgrade_item_ExportJson final : public ReportingLayout {
 public:
  UI_REPORTING(equipCreateWin_upgrade_item_ExportJson, "commonUI0", "equipsCommon0", "equipCreateWin_upgrade0");

  UI_TOP(ccui_root, panel(328, 520).tag(137));
  UI_WIDGET(ccui_win, ccui_root, panel(328, 520).tag(139));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(frame::tip, 328, 520).at(166, 259).tag(140));
  UI_WIDGET(ccui_title, ccui_win, nineSlice(frame::slicedTipTitleBar, 308, 32).at(166, 495).tag(141));
  UI_WIDGET(ccui_Image_5, ccui_win, nineSlice("equipCreate_shade.png", {12, 8, 1, 1}, 308, 16).at(166, 14).tag(142));
  UI_WIDGET(ccui_Label_title, ccui_win, label("选择道具", 20, colour::tipTitle).at(166, 495).tag(143));
  UI_WIDGET(ccui_itemLayer, ccui_win, panel(304, 470).at(15, 11).tag(144));
};

}  // namespace ccs_ui
