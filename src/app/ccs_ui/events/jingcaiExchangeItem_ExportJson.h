#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// One exchange of the exchange page: four materials joined by plus signs, an equals sign and what the exchange gives, each
/// slot with its count, and the exchange button.
class jingcaiExchangeItem_ExportJson final : public EagerLayout {
  static constexpr ImageDesign slot(float x) { return image(frame::itemSlot).at(x, 82); }
  // The children of a slot, in its space
  static constexpr ImageDesign countPlate() { return image("jingcaiExchangeWin_exchangeBg2.png").at(35, -19); }
  static constexpr LabelDesign count() { return label("99/1000", 18, colour::white).at(35, -19); }
  static constexpr ImageDesign sign(Literal frame) { return image(frame).at(-16, 33); }

 public:
  UI_TOP(ccui_root, panel(640, 130));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(640, 130).at(-6, 0));
  UI_WIDGET(ccui_Image_2, ccui_win, nineSlice(frame::itemCard, 640, 130).at(325, 66));
  UI_WIDGET(ccui_getBtn, ccui_win, appButton(look::second106, "兑换").at(568, 68));

  UI_WIDGET(ccui_goods1, ccui_win, slot(55));
  UI_SHADOWED(ccui_Image_12, ccui_goods1, countPlate());
  UI_WIDGET(ccui_number1, ccui_goods1, count());

  UI_WIDGET(ccui_goods2, ccui_win, slot(158));
  UI_SHADOWED(ccui_Image_12, ccui_goods2, countPlate());
  UI_WIDGET(ccui_number2, ccui_goods2, count());
  UI_SHADOWED(ccui_Image_12_0, ccui_goods2, sign("jingcaiExchangeWin_exchangeAdd.png"));

  UI_WIDGET(ccui_goods3, ccui_win, slot(260));
  UI_SHADOWED(ccui_Image_12, ccui_goods3, countPlate());
  UI_WIDGET(ccui_number3, ccui_goods3, count());
  UI_SHADOWED(ccui_Image_12_0, ccui_goods3, sign("jingcaiExchangeWin_exchangeAdd.png"));

  UI_WIDGET(ccui_goods4, ccui_win, slot(362));
  UI_SHADOWED(ccui_Image_12, ccui_goods4, countPlate());
  UI_WIDGET(ccui_number4, ccui_goods4, count());
  UI_SHADOWED(ccui_Image_12_0, ccui_goods4, sign("jingcaiExchangeWin_exchangeAdd.png"));

  UI_WIDGET(ccui_goods5, ccui_win, slot(468));
  UI_WIDGET(ccui_Image_12, ccui_goods5, countPlate());
  UI_WIDGET(ccui_number5, ccui_goods5, count());
  UI_WIDGET(ccui_Image_12_0, ccui_goods5, sign("jingcaiExchangeWin_exchangeDeng.png"));  // the equals sign
};

}  // namespace ccs_ui
