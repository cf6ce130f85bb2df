#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// A row of the coin shop: the item with its name, the total price in gold coins, the quantity between minus and plus, and
/// "购买". The owner shows the quantity on its field.
class coinShopWin_item_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(409, 118));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(409, 118));
  UI_WIDGET(ccui_Image_2, ccui_win, nineSlice(frame::itemCard, 409, 118).at(203, 60));
  UI_WIDGET(ccui_Image_3, ccui_win, image("com_title5.png").at(108, 99));
  UI_WIDGET(ccui_name, ccui_win, label("澜苍剑法", 20, colour::lightGold).at(8, 100, anchor::left));
  UI_WIDGET(ccui_goods, ccui_win, image(frame::itemSlot).at(45, 43));
  UI_WIDGET(ccui_Label_6, ccui_win, label("总价：", 18, colour::body).at(253, 98, anchor::left));
  UI_WIDGET(ccui_limitNum, ccui_win, label("10", 18, {111, 255, 0}).at(329, 98, anchor::left));  // the total price
  UI_WIDGET(ccui_Label_6_0, ccui_win, label("数量：", 18, colour::body).at(89, 47, anchor::left));
  UI_WIDGET(ccui_Image_15, ccui_win, nineSlice(frame::amountField, 80, 30).at(215, 45));
  UI_WIDGET(ccui_reduceBtn, ccui_win, pushButton(look::minus).at(158, 45));
  UI_WIDGET(ccui_addBtn, ccui_win, pushButton(look::plus).at(274, 45));
  UI_WIDGET(ccui_Button_20, ccui_win, pushButton(look::button82, "购买", 18, colour::captionGold).at(358, 46));
  UI_WIDGET(ccui_icon, ccui_win, image(frame::goldCoin).at(317, 98));
};

}  // namespace ccs_ui
