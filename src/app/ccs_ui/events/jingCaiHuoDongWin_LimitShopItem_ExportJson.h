/*
 * Describes one 310 by 120 goods card as constant designs hung on a single window widget. Two
 * price rows share the same helpers and differ only in y, 64 for the full price and 25 for the
 * current one. The texts and amounts given here are samples in the layout.
 */
#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// One offer of the limited-purchase page: the goods' name and slot, the purchase limit, and the full price crossed out over the
/// current price.
class jingCaiHuoDongWin_LimitShopItem_ExportJson final : public ReportingLayout {
  static constexpr LabelDesign caption(Literal text, float x, float y) { return label(text, 18, colour::body).at(x, y, anchor::left); }
  static constexpr ImageDesign ingot(float y) { return image(frame::ingot).lateSize(36, 26).at(170, y); }
  // The field is anchored at its left edge and covers x 191 to 291, while the amount is centred at
  // 243, so a longer number grows to both sides.
  static constexpr ImageDesign amountField(float y) { return nineSlice(frame::amountField, 100, 26).at(191, y, anchor::left); }
  static constexpr LabelDesign amount(float y) { return label("100", 18, colour::lightGold).at(243, y); }

 public:
  UI_REPORTING(jingCaiHuoDongWin_LimitShopItem_ExportJson, "commonUI0", "jingCaiHuoDongWin0");

  // Two cards across and three down take 620 by 360, which fits the page's 656 by 376 goods area;
  // a larger card has only 36 points of width and 16 of height to spare.
  UI_TOP(ccui_root, panel(310, 120).tag(20));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(310, 120).tag(21));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(frame::itemCard, 310, 120).at(153, 60).tag(22));
  UI_WIDGET(ccui_title, ccui_win, image("jingCaiHuoDongWin_littleTitle.png").lateSize(214, 36).at(106, 100).tag(23));
  UI_WIDGET(ccui_sign, ccui_win, image("jingCaiHuoDongWin_sig1.png").lateSize(65, 36).at(32, 100).tag(24));
  UI_WIDGET(ccui_name, ccui_win, label("玄天剑*100", 20, colour::windowTitle).at(64, 101, anchor::left).tag(25));
  UI_WIDGET(ccui_goods, ccui_win, image(frame::itemSlot).lateSize(70, 70).at(44, 44).tag(26));
  UI_WIDGET(ccui_Label_7, ccui_win, caption("限购：", 208, 98).tag(27));
  UI_WIDGET(ccui_limitNum, ccui_win, label("100", 18, colour::white).at(259, 98, anchor::left).tag(29));

  UI_WIDGET(ccui_Label_7_0, ccui_win, caption("原价：", 98, 64).tag(31));
  UI_WIDGET(ccui_Label_7_1, ccui_win, caption("现价：", 98, 25).tag(32));
  UI_WIDGET(ccui_icon1, ccui_win, ingot(64).tag(33));
  UI_WIDGET(ccui_icon2, ccui_win, ingot(25).tag(35));
  UI_WIDGET(ccui_numbg1, ccui_win, amountField(64).tag(38));
  UI_WIDGET(ccui_numbg2, ccui_win, amountField(25).tag(41));
  UI_WIDGET(ccui_cost1, ccui_win, amount(64).tag(42));
  UI_WIDGET(ccui_cost2, ccui_win, amount(25).tag(44));
  // Centred at 192 and 210 wide, the line runs from 87 to 297, past both the caption's start at 98
  // and the field's end at 291.
  UI_WIDGET(ccui_line, ccui_win, stretched("vip_bgline.png", 210, 3).at(192, 65).tag(45));  // crosses out the full price
};

}  // namespace ccs_ui
