#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// A guard for sale in the siege's list of guards: its picture and price in ingots, its HP and damage, and the buy button.
class imperialCityWin_buyItem_ExportJson final : public EagerLayout {
  static constexpr LabelDesign text(Literal words, Colour colour, float x, float y) {
    return label(words, 18, colour).at(x, y, anchor::left);
  }

 public:
  UI_TOP(ccui_root, panel(420, 92));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(420, 92));
  UI_WIDGET(ccui_bg, ccui_win, stretched("com_titleChoice1.png", 420, 92).at(209, 44));
  UI_WIDGET(ccui_item, ccui_win, image("imperialCityWin_word1.png").at(69, 66));
  UI_WIDGET(ccui_price, ccui_win, text("888", colour::body, 50, 26));
  UI_WIDGET(ccui_buyBtn, ccui_win, pushButton(look::second, "购买", 18, colour::captionRose).at(349, 45));
  UI_WIDGET(ccui_price_0, ccui_win, text("血量：", colour::body, 134, 66));
  UI_WIDGET(ccui_property1, ccui_win, text("9999999", colour::greenValue, 188, 66));
  UI_WIDGET(ccui_price_0_1, ccui_win, text("伤害：", colour::body, 134, 26));
  UI_WIDGET(ccui_property2, ccui_win, text("9999999", colour::greenValue, 188, 26));
  UI_WIDGET(ccui_gold, ccui_win, image(frame::ingot).at(30, 24));
};

}  // namespace ccs_ui
