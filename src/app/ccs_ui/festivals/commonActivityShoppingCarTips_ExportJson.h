/*
 * Stacks a 410 by 560 dialog from the top down: title bar, framed list, two lines of totals and
 * two buttons. No list rows are made here; `ccui_Layer` starts empty and the owner adds them. The
 * totals hold sample numbers until the owner writes to `ccui_num1`, `ccui_num2` and
 * `ccui_res_num`.
 */
#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The shopping list of the shopping-cart event: a list area for the goods in the cart, the totals, and the clear and buy
/// buttons.
class commonActivityShoppingCarTips_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(410, 560));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(410, 560));
  UI_WIDGET(ccui_Image_3, ccui_win, nineSlice(frame::dialog, 415, 556).at(206, 277));
  UI_WIDGET(ccui_Image_2, ccui_win, nineSlice(frame::dialogTitleBar, 410, 45).at(206, 535));
  UI_WIDGET(ccui_Label_4, ccui_win, label("购物清单", 22, colour::listHeading).at(206, 534));
  UI_WIDGET(ccui_Image_6, ccui_win, nineSlice(frame::innerPanel, 360, 380).at(209, 326));
  UI_WIDGET(ccui_closeBtn, ccui_win, pushButton(look::close).at(393, 534));
  // Keeps 3 units clear inside the frame on each side: the frame spans 29 to 389 across and 136 to
  // 516 up, this area 32 to 386 and 139 to 513.
  UI_WIDGET(ccui_Layer, ccui_win, panel(354, 374).at(32, 139));

  UI_WIDGET(ccui_Label_6_0_1_0, ccui_win, label("付款：", 18, colour::body).at(29, 119, anchor::left));
  UI_WIDGET(ccui_icon1_2, ccui_win, image(frame::ingot).at(99, 117));
  UI_WIDGET(ccui_icon1_0_0, ccui_win, nineSlice(frame::amountField, 80, 26).at(119, 117, anchor::left));
  UI_WIDGET(ccui_num1, ccui_win, label("10", 18, colour::body).at(159, 118));
  UI_WIDGET(ccui_Label_6_0_1_3_0, ccui_win, label("原价：", 18, colour::body).at(215, 119, anchor::left));
  UI_WIDGET(ccui_icon1_1_0, ccui_win, image(frame::ingot).at(283, 118));
  UI_WIDGET(ccui_icon1_0_1_0, ccui_win, nineSlice(frame::amountField, 80, 26).at(304, 116, anchor::left));
  UI_WIDGET(ccui_num2, ccui_win, label("10", 18, colour::body).at(344, 118));
  UI_WIDGET(ccui_Label_6_0_1_2_0, ccui_win, label("优惠：", 16, colour::body).at(82, 83, anchor::left));
  UI_WIDGET(ccui_res_num, ccui_win, label("10000", 16, colour::body).at(132, 83, anchor::left));
  UI_WIDGET(ccui_deleteBtn, ccui_win, pushButton(look::second106, "清空").at(124, 40));
  UI_WIDGET(ccui_buyBtn, ccui_win, pushButton(look::second106, "购买").at(273, 40));
  // Starts visible, over the list area, so the owner has to hide it whenever the cart holds goods.
  UI_WIDGET(ccui_tips, ccui_win, label("购物车暂无商品", 22, colour::white).at(209, 336));
  // Shares the centre of the full price's field, 304 + 80 / 2 = 344, and its width of 80, so it
  // has to follow if that field moves.
  UI_WIDGET(ccui_line, ccui_win, stretched("shoppingCarWin_line.png", 80, 2).at(344, 116));  // crosses out the full price
};

}  // namespace ccs_ui
