/*
 * Describes one 310 by 120 goods card whose widgets all hang on one window widget. The price part
 * is built twice from shared helpers, around y 70 for the full price and y 26 for the current one,
 * so a change to a helper moves or restyles both rows.
 */
#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// One offer of the discount purchase page: the goods' title and slot, the full price crossed out over the current price, and the
/// purchase limit.
class jingcaiBuyItem_ExportJson final : public ReportingLayout {
  // Field and price share the centre x 247, which keeps the number in the middle of the field's
  // span from 194 to 300 whatever its length.
  static constexpr ImageDesign amountField(float y) { return nineSlice(frame::amountField, 106, 36).at(247, y); }
  // Captions are centred on x, so a longer text also spreads to the left, towards the item slot,
  // which ends at 51 + 35 = 86.
  static constexpr LabelDesign caption(Literal text, float x, float y) { return label(text, 20, colour::body).at(x, y); }
  static constexpr LabelDesign price(float y) { return label("8888", 20, {240, 243, 20}).at(247, y); }
  static constexpr ImageDesign ingot(float y) { return image(frame::ingot).lateSize(36, 26).at(171, y); }

 public:
  UI_REPORTING(jingcaiBuyItem_ExportJson, "commonUI0", "jingcaihuodongWin0");

  UI_TOP(ccui_root, panel(310, 120).tag(1081));
  UI_WIDGET(ccui_win, ccui_root, panel(310, 120).tag(1082));
  UI_WIDGET(ccui_Bg, ccui_win, nineSlice(frame::itemCard, 310, 120).at(157, 62).tag(1083));
  UI_WIDGET(ccui_icon, ccui_win, image("jingcaihuodongWin_title1.png").lateSize(214, 36).at(112, 102).tag(1085));
  UI_WIDGET(ccui_titleLabel, ccui_win, label("中级坐骑礼包", 20, colour::headingCream).at(65, 103, anchor::left).tag(1084));
  UI_WIDGET(ccui_item, ccui_win, image(frame::itemSlot).lateSize(70, 70).at(51, 46).tag(1086));

  UI_WIDGET(ccui_Image_7, ccui_win, amountField(70).tag(1088));
  UI_WIDGET(ccui_Image_7_0, ccui_win, amountField(26).tag(1090));
  UI_WIDGET(ccui_Label_10, ccui_win, caption("原价:", 129, 69).tag(1091));
  UI_WIDGET(ccui_Label_10_0, ccui_win, caption("现价:", 128, 25).tag(1093));
  UI_WIDGET(ccui_priceOld, ccui_win, price(70).tag(1087));
  UI_WIDGET(ccui_priceNow, ccui_win, price(26).tag(1095));
  UI_WIDGET(ccui_coin1, ccui_win, ingot(69).tag(1096));
  UI_WIDGET(ccui_coin2, ccui_win, ingot(25).tag(1098));

  UI_WIDGET(ccui_Label_10_0_1, ccui_win, caption("限购：", 243, 102).tag(1103));
  // Anchored at its left edge, the number grows away from its caption; it has 35 points before the
  // card's width of 310 is used up.
  UI_WIDGET(ccui_numLabel, ccui_win, label("1", 20, colour::white).at(275, 101, anchor::left).tag(1101));
  // Centred at 203 and 194 wide, the line runs from 106 to 300, ending exactly at the right edge
  // of the amount field.
  UI_WIDGET(ccui_line2, ccui_win, stretched("jchd_line2.png", 194, 2).at(203, 70).tag(1139));  // crosses out the full price
  UI_WIDGET(ccui_icon_0, ccui_win, image("jingcaihuodongWin_sign1.png").lateSize(65, 36).at(36, 102).tag(24900));
};

}  // namespace ccs_ui
