/*
 * Lays out one 417 by 90 shop row: the article at the left, its name above its price in the
 * middle, the purchase button at the right.
 */
#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// One article in the portable store's list.
class bagWin_portablestore_label_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(417, 90));
  UI_WIDGET(ccui_win, ccui_root, panel(417, 90));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(frame::itemRow, 417, 90).at(0, 0, anchor::bottomLeft));
  UI_WIDGET(ccui_bg_item, ccui_win, stretched(frame::itemSlot, 70, 70).at(47, 45));
  // The slot is placed by its centre and this panel by its lower left corner: 47 - 35 = 12 and 45
  // - 35 = 10, so both cover the same square.
  UI_WIDGET(ccui_itemLayer, ccui_win, panel(70, 70).at(12, 10));
  UI_WIDGET(ccui_Image, ccui_win, image(frame::boundIngot).at(110, 28));
  UI_WIDGET(ccui_btn, ccui_win, appButton(look::button106, "购买").at(352, 45));
  UI_WIDGET(ccui_Label_1, ccui_win, label("ravo（特装）", 18, colour::white).wrapped(215, 27).at(94, 60, anchor::left));  // the name
  UI_WIDGET(ccui_Label_2, ccui_win, label("123456789", 20, colour::white).wrapped(150, 27).at(132, 27, anchor::left));    // the price
};

}  // namespace ccs_ui
