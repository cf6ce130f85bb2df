/*
 * Arranges the purchase pop-up in two halves on one dialog frame. The left half describes the
 * goods from top to bottom: name and battle value, slot with three lines beside it, attributes,
 * validity. The right half has the model above a panel with quantity, total price and buy button.
 * Nothing here links the quantity to the total: the owner has to update `ccui_number` and
 * `ccui_price` together.
 */
#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The pop-up for buying promoted goods: their details on the left; their model, the quantity and the total price on the right.
class fashionPromotionTips_ExportJson final : public EagerLayout {
  static constexpr LabelDesign caption(Literal text, float y) { return label(text, 18, colour::attributeName).at(118, y, anchor::left); }
  static constexpr LabelDesign value(float y) { return label("100000", 18, colour::value).at(170, y, anchor::left); }

 public:
  UI_TOP(ccui_root, panel(730, 530));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(730, 530));
  // Taller than the root by 20: centred on 265, it reaches from -10 to 540 and sticks out at both
  // ends.
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(frame::dialog, 730, 550).at(368, 265));
  UI_WIDGET(ccui_Image_3, ccui_win, nineSlice(frame::innerPanel, 80, 80).at(202, 244));

  // The details
  UI_WIDGET(ccui_Image_3_0, ccui_win, nineSlice(frame::tip, 300, 520).at(162, 267));
  UI_WIDGET(ccui_line, ccui_win, stretched("com_line2.png", 290, 2).at(159, 474));
  // Grows to the right from 28, and the battle caption begins at 164. That leaves 136 points,
  // about seven full-width characters at size 18, before a long name runs into it.
  UI_WIDGET(ccui_name, ccui_win, label("这是什么武器", 18, colour::white).at(28, 492, anchor::left));
  UI_WIDGET(ccui_name_0, ccui_win, label("战斗力：", 18, colour::ruleHeading).at(164, 492, anchor::left));
  UI_WIDGET(ccui_battle, ccui_win, label("100000", 18, colour::ruleHeading).at(231, 492, anchor::left));
  UI_WIDGET(ccui_goods, ccui_win, image(frame::itemSlot).at(67, 429));
  UI_WIDGET(ccui_Image_15, ccui_win, nineSlice(frame::tipPanel, 270, 320).at(159, 226));
  // Fits inside the panel behind it, which spans 24 to 294 across and 66 to 386 up; this layer
  // spans 29 to 289 and 70 to 380. Change both together.
  UI_WIDGET(ccui_Layer1, ccui_win, panel(260, 310).at(29, 70));               // for the attributes
  UI_WIDGET(ccui_rightBg, ccui_win, image(frame::placeholder).at(515, 265));  // a placeholder
  UI_WIDGET(ccui_name_1, ccui_win, label("有效期：", 18, colour::white).at(32, 44, anchor::left));
  UI_WIDGET(ccui_time, ccui_win, label("1000", 18, colour::body).at(98, 44, anchor::left));

  // The purchase
  UI_WIDGET(ccui_Image_22, ccui_win, nineSlice(frame::windowPanel, 390, 150).at(515, 86));
  UI_WIDGET(ccui_name_1_2, ccui_win, label("数量：", 20, colour::white).at(393, 127, anchor::left));
  UI_WIDGET(ccui_Image_29, ccui_win, nineSlice(frame::amountField, 140, 30).at(551, 126));
  // The field covers 481 to 621, so this button at 469 and the plus button at 633 are each centred
  // 12 points outside its edges.
  UI_WIDGET(ccui_reduceBtn, ccui_win, appButton(look::minus).at(469, 124));
  UI_WIDGET(ccui_addBtn, ccui_win, appButton(look::plus).at(633, 124));
  UI_WIDGET(ccui_number, ccui_win, label("100", 20, colour::white).at(554, 126));
  UI_WIDGET(ccui_name_1_2_3, ccui_win, label("所需总价：", 20, colour::body).at(393, 90, anchor::left));
  UI_WIDGET(ccui_price, ccui_win, label("100000", 20, colour::white).at(521, 89, anchor::left));
  UI_WIDGET(ccui_buyBtn, ccui_win, appButton(look::standard, "购买").at(511, 42));
  // Placed by its bottom left corner, so its middle is at 517, nearly in line with the background
  // at 515.
  UI_WIDGET(ccui_model, ccui_win, panel(200, 200).at(417, 222));

  // The lines beside the slot
  UI_WIDGET(ccui_name_0_1, ccui_win, caption("职业：", 457));
  UI_WIDGET(ccui_career, ccui_win, value(457));
  UI_WIDGET(ccui_name_0_1_2, ccui_win, caption("类型：", 429));
  UI_WIDGET(ccui_type, ccui_win, value(429));
  // Only the caption; the level itself goes into `ccui_type_4`.
  UI_WIDGET(ccui_lv, ccui_win, caption("等级：", 401));
  UI_WIDGET(ccui_type_4, ccui_win, value(401));  // the level

  UI_WIDGET(ccui_closeBtn, ccui_win, appButton(look::close).at(718, 522));
  UI_WIDGET(ccui_gold, ccui_win, image(frame::ingot).at(504, 89));  // of the total price
};

}  // namespace ccs_ui
