/*
 * Stacks a card from the bottom up: the buy button, the current price, the full price, the goods
 * and the name. Each price row is a layer of its own, with caption, field, ingot and number placed
 * inside it, so a row can be moved or hidden as a whole.
 */
#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// One card of the fashion promotion page: the goods, their two prices and a buy button. It starts with its selection frame showing.
class fashionPromotionItem_ExportJson final : public EagerLayout {
  static constexpr ImageDesign field(float x, float y) { return nineSlice(frame::amountField, 90, 26).at(x, y); }
  static constexpr LabelDesign line(Literal text, float x, float y) { return label(text, 16, colour::white).at(x, y, anchor::left); }

 public:
  UI_TOP(ccui_root, panel(152, 260));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(152, 260).at(0, -1));
  UI_WIDGET(ccui_bg, ccui_win, stretched("fashionPromotionWin_card.png", 152, 260).at(76, 131));
  UI_WIDGET(ccui_goods, ccui_win, image("com_item2.png").at(76, 173));
  UI_WIDGET(ccui_name, ccui_win, label("Text Label", 18, colour::white).at(76, 228));
  UI_WIDGET(ccui_buyBtn, ccui_win, appButton(look::button106, "购买").at(76, 34));
  // As large as the card's background and centred on the same point, so it outlines the whole
  // card. An owner that shows several cards has to hide it on those not chosen.
  UI_WIDGET(ccui_choose, ccui_win, nineSlice(frame::highlight, 152, 260).at(76, 131));

  // The full price, struck through
  UI_WIDGET(ccui_Layer1, ccui_win, panel(150, 50).at(0, 96));
  UI_WIDGET(ccui_Label_6, ccui_Layer1, label("原价：", 16, {150, 150, 150}).at(8, 22, anchor::left));
  UI_WIDGET(ccui_Image_9, ccui_Layer1, field(97, 22));
  UI_WIDGET(ccui_num1, ccui_Layer1, line("1000", 81, 22));
  UI_WIDGET(ccui_gold1, ccui_Layer1, image(frame::ingot).at(64, 22));
  // Runs from 6 to 146, which covers the caption at 8 as well as the field that ends at 142.
  UI_WIDGET(ccui_line, ccui_Layer1, stretched("com_line3.png", 140, 2).at(76, 22));

  // The current price
  UI_WIDGET(ccui_Layer2, ccui_win, panel(150, 50).at(3, 68));
  // The two layers overlap in height, but their rows do not: this one lies at 68 + 18 = 86, the
  // full price at 96 + 22 = 118.
  UI_WIDGET(ccui_Label_6_0, ccui_Layer2, line("现价：", 4, 18));
  UI_WIDGET(ccui_Image_9_0, ccui_Layer2, field(93, 18));
  UI_WIDGET(ccui_num2, ccui_Layer2, line("10010", 77, 18));
  UI_WIDGET(ccui_gold2, ccui_Layer2, image(frame::ingot).at(60, 18));
};

}  // namespace ccs_ui
