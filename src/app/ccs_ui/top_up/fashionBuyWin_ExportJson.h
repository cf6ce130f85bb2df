/*
 * Shows three goods, two above and one below, each with a slot, a buy button, a hidden mark and a
 * small price panel. Slot, mark and button hang on `ccui_win`, while the price texts hang on
 * `ccui_Layer1` to `ccui_Layer3` and use the same local positions in each, so a whole price block
 * moves or hides through its layer. Hiding a layer leaves the button and mark of those goods as
 * they were.
 */
#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The fashion bundle sale, a page of the event hall: three goods, each with its full price, its bundle price and a buy button.
/// The owner sets both background pictures.
class fashionBuyWin_ExportJson final : public EagerLayout {
  // Hidden from the start. When shown, it lies across the price lines: the first mark is at 257,
  // between the full price at 227 + 42 = 269 and the bundle price at 227 + 16 = 243.
  static constexpr ImageDesign mark(float x, float y) { return image("fashionBuyWin_sign.png").at(x, y).hidden(); }
  static constexpr AppButtonDesign buyButton(float x, float y) {
    return appButton(look::button82, "购买", 18, colour::captionGold).at(x, y);
  }
  static constexpr LabelDesign caption(Literal text, float y) { return label(text, 16, colour::body).at(12, y, anchor::left); }
  static constexpr LabelDesign price(float x, float y) { return label("1000元宝", 16, colour::body).at(x, y, anchor::left); }
  // The width is fixed. Centred on 68, the line runs from 3 to 133 and so crosses both the caption
  // at 12 and the price at 57; it does not grow with a longer price.
  static constexpr ImageDesign strikeLine(float x, float y) { return stretched("com_line3.png", 130, 2).at(x, y); }

 public:
  UI_TOP(ccui_root, panel(669, 499));
  UI_COLOUR_LAYER(ccui_root);
  // The offset lifts the whole page by 15, so a child at 472 ends up at 487 in the root.
  UI_WIDGET(ccui_win, ccui_root, panel(669, 499).at(0, 15));
  UI_WIDGET(ccui_bg1, ccui_win, image(frame::placeholder).at(333, 441));
  UI_WIDGET(ccui_Label_4, ccui_win, label("活动时间：", 20, colour::body).at(92, 472));
  UI_WIDGET(ccui_time, ccui_win, label("活动时间：", 20, colour::brightGreen).at(137, 472, anchor::left));
  UI_WIDGET(ccui_bg2, ccui_win, image(frame::placeholder).at(332, 182));

  UI_WIDGET(ccui_goods1, ccui_win, image(frame::itemSlot).at(431, 318));
  UI_WIDGET(ccui_goods2, ccui_win, image(frame::itemSlot).at(578, 318));
  UI_WIDGET(ccui_goods3, ccui_win, image(frame::itemSlot).at(505, 143));
  UI_WIDGET(ccui_sign1, ccui_win, mark(431, 257));
  UI_WIDGET(ccui_buyBtn1, ccui_win, buyButton(431, 206));
  UI_WIDGET(ccui_sign2, ccui_win, mark(578, 255));
  UI_WIDGET(ccui_buyBtn2, ccui_win, buyButton(578, 206));
  UI_WIDGET(ccui_sign3, ccui_win, mark(508, 77));
  UI_WIDGET(ccui_buyBtn3, ccui_win, buyButton(508, 31));

  // The prices of each of the goods
  UI_WIDGET(ccui_Layer1, ccui_win, panel(150, 60).at(371, 227));
  UI_SHADOWED(ccui_Label_4_0, ccui_Layer1, caption("原价：", 42));
  UI_WIDGET(ccui_price1, ccui_Layer1, price(57, 42));
  UI_WIDGET(ccui_bao1, ccui_Layer1, caption("打包价：", 17));
  // The bundle price, while `ccui_price1` is the full one. It starts 15 points further right
  // because its caption is one character longer.
  UI_WIDGET(ccui_price1_1, ccui_Layer1, price(72, 16));
  UI_WIDGET(ccui_line1, ccui_Layer1, strikeLine(68, 40));

  UI_WIDGET(ccui_Layer2, ccui_win, panel(150, 60).at(514, 227));
  UI_SHADOWED(ccui_Label_4_0, ccui_Layer2, caption("原价：", 42));
  UI_WIDGET(ccui_price2, ccui_Layer2, price(57, 42));
  UI_WIDGET(ccui_bao2, ccui_Layer2, caption("打包价：", 17));
  UI_WIDGET(ccui_price2_2, ccui_Layer2, price(72, 16));
  UI_WIDGET(ccui_line2, ccui_Layer2, strikeLine(67, 41));

  UI_WIDGET(ccui_Layer3, ccui_win, panel(150, 60).at(438, 52));
  // The last of three captions with this name, and the one that the member `ccui_Label_4_0` refers
  // to; the two above are shadowed because a class can hold the name only once.
  UI_WIDGET(ccui_Label_4_0, ccui_Layer3, caption("原价：", 42));
  UI_WIDGET(ccui_price3, ccui_Layer3, price(57, 42));
  UI_WIDGET(ccui_bao3, ccui_Layer3, caption("打包价：", 17));
  UI_WIDGET(ccui_price3_3, ccui_Layer3, price(72, 16));
  UI_WIDGET(ccui_line3, ccui_Layer3, strikeLine(68, 41));
};

}  // namespace ccs_ui
