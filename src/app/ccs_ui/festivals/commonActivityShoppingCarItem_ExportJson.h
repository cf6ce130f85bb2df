#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// One goods cell of the shopping-cart page, two across and two down in its goods area: the name, a panel for the item, the unit
/// price and the quantity between a minus and a plus button.
class commonActivityShoppingCarItem_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(330, 138));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(330, 138));
  UI_WIDGET(ccui_bg, ccui_win, image(frame::placeholder).at(167, 70));  // a placeholder
  UI_WIDGET(ccui_name, ccui_win, label("Text Label", 20, colour::warning).at(167, 118));
  UI_WIDGET(ccui_goods, ccui_win, panel(70, 70).at(60, 53, anchor::centre));
  UI_WIDGET(ccui_Label_6_0_1_3_0, ccui_win, label("单价：", 18, colour::body).at(133, 77, anchor::left));
  UI_WIDGET(ccui_Image_8, ccui_win, image(frame::ingot).at(204, 78));
  UI_WIDGET(ccui_price, ccui_win, label("100000", 18, colour::body).at(222, 77, anchor::left));
  UI_WIDGET(ccui_reduce, ccui_win, appButton(look::minus).at(151, 36));
  UI_WIDGET(ccui_add, ccui_win, appButton(look::plus).at(272, 36));
  UI_WIDGET(ccui_numBg, ccui_win, nineSlice(frame::amountField, 80, 26).at(212, 36));  // the quantity, which the owner shows
};

}  // namespace ccs_ui
