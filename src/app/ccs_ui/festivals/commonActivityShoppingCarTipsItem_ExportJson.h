#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// One row of the shopping list, as wide as its list area: the item's slot, the quantity between a minus and a plus button, and
/// the unit price.
class commonActivityShoppingCarTipsItem_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(350, 84));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(350, 84));
  UI_WIDGET(ccui_Image_2, ccui_win, nineSlice(frame::itemCard, 350, 84).at(175, 41));
  UI_WIDGET(ccui_Image_3, ccui_win, image(frame::itemSlot).at(61, 41));
  UI_WIDGET(ccui_Label_6_0_1_3_0_0, ccui_win, label("单价：", 18, colour::body).at(150, 20, anchor::left));
  UI_WIDGET(ccui_Image_8_0, ccui_win, image(frame::ingot).at(220, 20));
  UI_WIDGET(ccui_price, ccui_win, label("100000", 18, colour::body).at(236, 20, anchor::left));
  UI_WIDGET(ccui_reduce, ccui_win, pushButton(look::minus).at(162, 58));
  UI_WIDGET(ccui_ad, ccui_win, pushButton(look::plus).at(281, 58));
  UI_WIDGET(ccui_numBg, ccui_win, nineSlice(frame::amountField, 80, 26).at(222, 58));  // the quantity, which the owner shows
};

}  // namespace ccs_ui
