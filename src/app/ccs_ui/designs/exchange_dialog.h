#pragma once

#include "ccs_ui/designs/trading_parts.h"

namespace ccs_ui::design {

/// The exchange dialog of the exchange house: a dialog as high as the layout, titled "兑换界面", with its close button. The layout
/// adds its recipes, one on each slot: cost goods = target goods, with "兑换", "全部兑换" and the daily count.
class ExchangeDialog : public EagerLayout {
  const float height_;

 public:
  UI_TOP(ccui_root, panel(554, height_));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(554, height_));
  UI_WIDGET(ccui_Image_3, ccui_win, nineSlice(frame::dialog, 554, height_ - 10).at(277, (height_ - 10) / 2));
  UI_WIDGET(ccui_title, ccui_win, nineSlice(frame::dialogTitleBar, 548, 45).at(277, height_ - 25));
  UI_WIDGET(ccui_Label_4, ccui_win, label("兑换界面", 22, colour::windowTitle).at(277, height_ - 23));
  UI_WIDGET(ccui_closeBtn, ccui_win, pushButton(look::closeInAllStates).at(530, height_ - 25));

 protected:
  explicit ExchangeDialog(float height) : height_(height) {}

  // The widgets of a slot, by the height of its middle
  static constexpr ImageDesign slot(float y) { return nineSlice(frame::itemCard, 520, 150).at(277, y); }
  static constexpr ImageDesign goods(float x, float y) { return image(frame::itemSlot).at(x, y + 5); }
  static constexpr ImageDesign field(float x, float y) { return nineSlice(frame::valueField, 80, 28).at(x, y); }
  static constexpr ImageDesign countField(float y) { return field(80, y - 45); }
  static constexpr ImageDesign dailyField(float y) { return field(480, y - 35); }
  static constexpr ImageDesign nameField(float x, float y) { return field(x, y + 55); }
  static constexpr LabelDesign name(float x, float y) { return trading::goodsText().at(x, y + 55); }
  static constexpr LabelDesign count(float y) { return trading::goodsText().at(80, y - 45); }
  static constexpr ImageDesign equals(float y) { return image(trading::equalsSign).at(160, y + 5); }
  static constexpr LabelDesign daily(float y) { return label("每日可兑换个数：", 18, colour::body).at(300, y - 35, anchor::left); }
  static constexpr LabelDesign limit(float y) { return label("10/20", 18, colour::white).at(480, y - 35); }
  static constexpr PushButtonDesign exchange(Literal caption, float x, float y) {
    return pushButton(look::standard, caption).at(x, y + 25);
  }
};

}  // namespace ccs_ui::design
