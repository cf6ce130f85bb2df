/*
 * Lays out one row in which every goods picture shares its x with its name 52 points above, and
 * the two costs also with their counts 50 points below. The signs stand midway between their
 * neighbours: (60 + 180) / 2 = 120 and (180 + 310) / 2 = 245.
 */
#pragma once

#include "ccs_ui/designs/trading_parts.h"

namespace ccs_ui {

/// A recipe of the hunting-tower exchange: two cost goods + target goods, with "兑换" at the right.
class exchangeShopWin_serveHuntItem_ExportJson final : public EagerLayout {
  static constexpr ImageDesign goods(float x) { return image(frame::itemSlot).at(x, 72); }
  static constexpr LabelDesign count(float x) { return trading::goodsText().at(x, 22); }
  static constexpr LabelDesign name(float x) { return trading::goodsText().at(x, 124); }

 public:
  UI_TOP(ccui_root, panel(520, 144));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(520, 144));
  UI_WIDGET(ccui_Image_6, ccui_win, nineSlice(frame::itemCard, 520, 144).at(260, 72));
  UI_WIDGET(ccui_goods1, ccui_win, goods(60));
  // The target goods; it has a name, ccui_name3, but no count.
  UI_WIDGET(ccui_goods_s1, ccui_win, goods(310));
  UI_WIDGET(ccui_number1, ccui_win, count(60));
  UI_WIDGET(ccui_number2, ccui_win, count(180));
  UI_WIDGET(ccui_Image_12, ccui_win, image(trading::plusSign).at(120, 72));
  UI_WIDGET(ccui_btn1, ccui_win, appButton(look::standard, "兑换").at(440, 72));
  // The second cost, which goes with ccui_number2 and ccui_name2 despite its own numbering.
  UI_WIDGET(ccui_goods1_0, ccui_win, goods(180));
  UI_WIDGET(ccui_name1, ccui_win, name(60));
  UI_WIDGET(ccui_name2, ccui_win, name(180));
  UI_WIDGET(ccui_name3, ccui_win, name(310));
  UI_WIDGET(ccui_Image_12_1, ccui_win, image(trading::equalsSign).at(245, 72));
};

}  // namespace ccs_ui
