/*
 * Lays out a pair of discount pack cards as one list cell, with the same set of widgets under
 * `ccui_item1` and `ccui_item2`. Children are placed relative to their card, so moving a card
 * carries its goods, prices and button along. The constexpr builders hold what the cards share,
 * and a change there reaches both. Captions and amounts are separate widgets, so the owner can
 * write a price or count without touching the words beside it.
 */
#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// Two cards for the list of the discount pack page. The first fills the cell and the second hangs below it. The sold-out text and
/// the buy caption both start visible on each button: the owner hides one.
class czlbItem_ExportJson final : public EagerLayout {
  static constexpr Colour struckGrey{161, 161, 161};
  static constexpr ImageDesign slot(float x) { return image("com_item5.png").at(x, 191); }
  // The height comes from the caller because the cards differ by a point: this text and the buy
  // caption sit at 55 and 57 on the first card, at 56 and 58 on the second, around a button at 56
  // on both.
  static constexpr LabelDesign soldOut(float y) { return label("已售馨", 20, {138, 138, 138}).at(130, y); }
  static constexpr LabelDesign buyCaption(float y) { return label("购 买", 20, {254, 238, 167}).at(130, y); }
  static constexpr ImageDesign currency(float y) { return image("czlbgold.png").at(134, y); }

 public:
  UI_TOP(ccui_root, panel(264, 374));
  UI_WIDGET(ccui_win, ccui_root, panel(264, 374));

  UI_WIDGET(ccui_item1, ccui_win, image("bg1.png").at(0, 0, anchor::bottomLeft));
  UI_WIDGET(ccui_1zk, ccui_item1, image("14z.png").at(45, 323));  // the discount
  UI_WIDGET(ccui_1pz, ccui_item1, image("pz1.png").at(233, 355));
  UI_WIDGET(ccui_1btn_buy, ccui_item1, appButton(look::second).at(131, 56));
  UI_WIDGET(ccui_1i1, ccui_item1, slot(46));
  UI_WIDGET(ccui_1i2, ccui_item1, slot(102));
  UI_WIDGET(ccui_1i3, ccui_item1, slot(158));
  UI_WIDGET(ccui_1i4, ccui_item1, slot(215));
  UI_WIDGET(ccui_1mw, ccui_item1, soldOut(55));
  UI_WIDGET(ccui_1hs, ccui_item1, buyCaption(57));
  UI_WIDGET(ccui_1count, ccui_item1, label("5/5", 16, colour::pureGreen).at(130, 21));
  // This name returns under `ccui_item2`, and a C++ class cannot have two members of one name. The
  // plain UI_WIDGET there takes it, so `ccui_Label_29` means the second card's caption. The other
  // shadowed widgets of this card follow the same rule.
  UI_SHADOWED(ccui_Label_29, ccui_item1, label("原价:", 16, struckGrey).at(98, 134));
  UI_WIDGET(ccui_1yuanjia, ccui_item1, label("原价:", 16, struckGrey).at(149, 134, anchor::left));  // the full price
  UI_SHADOWED(ccui_Image_32, ccui_item1, currency(134));
  UI_SHADOWED(ccui_Image_33, ccui_item1, image("czlbline.png").at(131, 134));
  UI_SHADOWED(ccui_Label_29_0, ccui_item1, label("现价:", 20, colour::lightGold).at(94, 103));
  UI_SHADOWED(ccui_Image_32_0, ccui_item1, currency(103));
  UI_WIDGET(ccui_1xianjia, ccui_item1, label("原价:", 20, colour::wheatText).at(149, 103, anchor::left));  // the current price

  // Minus the cell's height of 374 puts the bottom left corner one full cell lower, outside
  // `ccui_win`. A pair therefore needs 748 points of height, from -374 to 374.
  UI_WIDGET(ccui_item2, ccui_win, image("bg1.png").at(0, -374, anchor::bottomLeft));
  UI_WIDGET(ccui_2zk, ccui_item2, image("14z.png").at(45, 323));
  UI_WIDGET(ccui_2pz, ccui_item2, image("pz1.png").at(233, 355));
  UI_WIDGET(ccui_2btn_buy, ccui_item2, appButton(look::second).at(131, 56));
  UI_WIDGET(ccui_2i1, ccui_item2, slot(46));
  UI_WIDGET(ccui_2i2, ccui_item2, slot(102));
  UI_WIDGET(ccui_2i3, ccui_item2, slot(158));
  UI_WIDGET(ccui_2i4, ccui_item2, slot(215));
  UI_WIDGET(ccui_2mw, ccui_item2, soldOut(56));
  UI_WIDGET(ccui_2hs, ccui_item2, buyCaption(58));
  UI_WIDGET(ccui_2count, ccui_item2, label("5/5", 16, colour::pureGreen).at(130, 21));
  UI_WIDGET(ccui_Label_29, ccui_item2, label("原价:", 16, struckGrey).at(98, 134));
  UI_WIDGET(ccui_2yuanjia, ccui_item2, label("原价:", 16, struckGrey).at(149, 134, anchor::left));
  UI_WIDGET(ccui_Image_32, ccui_item2, currency(134));
  UI_WIDGET(ccui_Image_33, ccui_item2, image("czlbline.png").at(131, 134));
  UI_WIDGET(ccui_Label_29_0, ccui_item2, label("现价:", 20, colour::lightGold).at(94, 103));
  UI_WIDGET(ccui_Image_32_0, ccui_item2, currency(103));
  UI_WIDGET(ccui_2xianjia, ccui_item2, label("原价:", 20, colour::wheatText).at(149, 103, anchor::left));
};

}  // namespace ccs_ui
