#pragma once

#include "ccs_ui/designs/forge_parts.h"

namespace ccs_ui {

/// The exchange page, where war tokens, honour or points buy items. It covers the forge window's page area and right-hand column
/// together: a card area for the exchange cards, and above it two currency counters, each with its get-way image (an image, not
/// a button). The hint that more exchanges will come starts hidden.
class equipCreateWin_exchange_ExportJson final : public EagerLayout {
  static constexpr LabelDesign balance(float x, float y) { return label("100", 18, colour::brightGreen).at(x, y, anchor::left); }

 public:
  UI_TOP(ccui_root, panel(891, 517));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(891, 517));
  UI_WIDGET(ccui_bigBg2, ccui_win, nineSlice(frame::windowPanel, 890, 517).at(442, 261));
  UI_WIDGET(ccui_bigBg, ccui_win, stretched(frame::windowPanel.name, 880, 470).at(441, 235));
  UI_WIDGET(ccui_choiceLayer, ccui_win, panel(880, 470).at(6, 9));
  UI_WIDGET(ccui_tips, ccui_win, label("提示：后续将解锁更多的兑换，敬请期待", 20, colour::brightGreen).at(10, 19, anchor::left).hidden());

  UI_WIDGET(ccui_Image_9_0, ccui_win, nineSlice(frame::amountField, 110, 23).at(614, 498));
  UI_WIDGET(ccui_pic, ccui_win, image(forge::tokenIcon).at(562, 498));
  UI_WIDGET(ccui_number, ccui_win, balance(577, 498));
  UI_WIDGET(ccui_way, ccui_win, image(look::plus.normal).at(676, 496));

  UI_WIDGET(ccui_Image_9_0_0, ccui_win, nineSlice(frame::amountField, 110, 23).at(794, 497));
  UI_WIDGET(ccui_pic2, ccui_win, image(forge::honourIcon).at(748, 497));
  UI_WIDGET(ccui_number2, ccui_win, balance(761, 497));
  UI_WIDGET(ccui_way2, ccui_win, image(look::plus.normal).at(849, 496));
};

}  // namespace ccs_ui
