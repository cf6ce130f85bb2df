#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The page of the shopping-cart event, for the older event halls: a picture with the discount rules and the time, an area for
/// the goods cells, and a bar with the cart's totals and the clear and buy buttons.
class commonActivityShoppingCarWin_ExportJson final : public EagerLayout {
  static constexpr ButtonLook cartButton{"com_83_btn1.png", "com_83_btn2.png", "com_82_btn3.png", 18, colour::captionRose};
  static constexpr LabelDesign total(Literal text, float x, float y) { return label(text, 18, colour::body).at(x, y, anchor::left); }

 public:
  UI_TOP(ccui_root, panel(669, 499));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(669, 499));
  UI_WIDGET(ccui_Image_2, ccui_win, image(frame::placeholder).at(333, 432));  // a placeholder
  UI_WIDGET(ccui_Image_2_0, ccui_win, nineSlice(frame::itemCard, 668, 80).at(335, 43));
  UI_WIDGET(ccui_listBtn, ccui_win, appButton({"commonActivityWin_btn1.png", "commonActivityWin_btn1.png"}).at(48, 39));
  UI_WIDGET(ccui_Label_6, ccui_win, label("活动优惠规则：", 20, colour::body).at(477, 478));
  UI_WIDGET(ccui_Label_6_0, ccui_win, label("活动时间：", 20, colour::body).at(57, 383));
  UI_WIDGET(ccui_time, ccui_win, label("1000", 20, {76, 255, 0}).at(108, 383, anchor::left));

  // The cart
  UI_WIDGET(ccui_Label_6_0_1, ccui_win, total("实付款：", 89, 59));
  UI_WIDGET(ccui_Label_6_0_1_2, ccui_win, total("优惠：", 89, 25));
  UI_WIDGET(ccui_res_num, ccui_win, total("10000", 142, 25));
  UI_WIDGET(ccui_icon1, ccui_win, image(frame::ingot).at(178, 58));
  UI_WIDGET(ccui_icon1_0, ccui_win, nineSlice(frame::amountField, 80, 26).at(198, 58, anchor::left));
  UI_WIDGET(ccui_num1, ccui_win, label("10000", 18, colour::body).at(238, 59));
  UI_WIDGET(ccui_Label_6_0_1_3, ccui_win, total("原价：", 294, 60));
  UI_WIDGET(ccui_icon1_1, ccui_win, image(frame::ingot).at(362, 59));
  UI_WIDGET(ccui_icon1_0_1, ccui_win, nineSlice(frame::amountField, 80, 26).at(383, 58, anchor::left));
  UI_WIDGET(ccui_num2, ccui_win, label("10000", 18, colour::body).at(422, 59));
  UI_WIDGET(ccui_deleteBtn, ccui_win, appButton(cartButton, "清空").at(526, 39));
  UI_WIDGET(ccui_buyBtn, ccui_win, appButton(cartButton, "购买").at(615, 39));
  UI_WIDGET(ccui_mainLayer, ccui_win, panel(670, 280).at(1, 84));
  UI_WIDGET(ccui_textLayer, ccui_win, panel(260, 90).at(403, 371));
  UI_WIDGET(ccui_line, ccui_win, stretched("shoppingCarWin_line.png", 80, 2).at(421, 60));  // crosses out the full price
};

}  // namespace ccs_ui
