#pragma once

#include "ccs_ui/designs/forge_parts.h"

namespace ccs_ui::design {

/// A large offer of the exchange page: the name and picture of the item over its holder, the quantity between minus and plus,
/// the price and the button "兑换". The war-token and honour cards differ in width, in the points they take and in where the parts
/// stand.
class ForgeExchangeCard : public EagerLayout {
 protected:
  struct Variant {
    float width;
    float columnX;
    float holderX;
    float minusX;
    float plusX;
    Vec2 field;
    Vec2 quantity;
    Literal points;
    float pointsX;
    float hintX;
    Literal icon;
    float iconX;
    float priceX;
    Literal name;
  };

 private:
  const Variant variant_;

 public:
  UI_TOP(ccui_root, panel(variant_.width, 454));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(variant_.width, 454));
  UI_WIDGET(ccui_bg, ccui_win, image(look::button106.normal).at(variant_.columnX, 224));
  UI_WIDGET(ccui_icon, ccui_win, image(look::button106.normal).at(variant_.columnX, 312));
  UI_WIDGET(ccui_Layer, ccui_win, panel(60, 60).at(variant_.holderX, 134));
  UI_WIDGET(ccui_reduceBtn, ccui_win, appButton(look::minus).at(variant_.minusX, 110));
  UI_WIDGET(ccui_addBtn, ccui_win, appButton(look::plus).at(variant_.plusX, 110));
  UI_WIDGET(ccui_Image_9, ccui_win, nineSlice(frame::amountField, 110, 23).at(variant_.field.x, variant_.field.y));
  UI_WIDGET(ccui_tips, ccui_win, forge::unlockHint().at(variant_.hintX, 76).hidden());
  UI_WIDGET(ccui_tips_1, ccui_win, label(variant_.points, 18, colour::brightGreen).at(variant_.pointsX, 76));
  UI_WIDGET(ccui_pic, ccui_win, image(variant_.icon).at(variant_.iconX, 75));
  UI_WIDGET(ccui_mark, ccui_win, label("100", 18, colour::brightGreen).at(variant_.priceX, 76, anchor::left));
  UI_WIDGET(ccui_exchangeBtn, ccui_win, appButton(look::standard, "兑换").at(variant_.columnX, 30));
  UI_WIDGET(ccui_name, ccui_win, image(variant_.name).at(variant_.columnX, 422));
  UI_WIDGET(ccui_number, ccui_win, label("1", 18, colour::value).at(variant_.quantity.x, variant_.quantity.y));

 protected:
  explicit ForgeExchangeCard(const Variant& variant) : variant_(variant) {}
};

}  // namespace ccs_ui::design
