#pragma once

#include "ccs_ui/designs/trading_parts.h"

namespace ccs_ui {

/// The exchange dialog with two recipes, one on each slot: cost goods = target goods, with "兑换", "全部兑换" and the daily count.
class exchangeShopWin_1_ExportJson final : public EagerLayout {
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

 public:
  UI_TOP(ccui_root, panel(554, 370));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(554, 370));
  UI_WIDGET(ccui_Image_3, ccui_win, nineSlice(frame::dialog, 554, 360).at(277, 180));
  UI_WIDGET(ccui_title, ccui_win, nineSlice(frame::dialogTitleBar, 548, 45).at(277, 345));
  UI_WIDGET(ccui_Label_4, ccui_win, label("兑换界面", 22, colour::windowTitle).at(277, 347));
  UI_WIDGET(ccui_closeBtn, ccui_win, pushButton(look::closeInAllStates).at(530, 345));

  UI_WIDGET(ccui_Image_6, ccui_win, slot(240));
  UI_WIDGET(ccui_goods1, ccui_win, goods(80, 240));
  UI_WIDGET(ccui_goods_s1, ccui_win, goods(240, 240));
  UI_WIDGET(ccui_Image_10, ccui_win, countField(240).hidden());
  UI_WIDGET(ccui_number1, ccui_win, count(240));
  UI_WIDGET(ccui_Image_12, ccui_win, equals(240));
  UI_WIDGET(ccui_Label_13, ccui_win, daily(240));
  UI_WIDGET(ccui_Image_10_0, ccui_win, dailyField(240));
  UI_WIDGET(ccui_number_limit1, ccui_win, limit(240));
  UI_WIDGET(ccui_btn1, ccui_win, exchange("兑换", 350, 240));
  UI_WIDGET(ccui_btn_s1, ccui_win, exchange("全部兑换", 475, 240));
  UI_WIDGET(ccui_Image_10_1, ccui_win, nameField(80, 240).hidden());
  UI_WIDGET(ccui_name1, ccui_win, name(80, 240));
  UI_WIDGET(ccui_Image_10_2, ccui_win, nameField(240, 240).hidden());
  UI_WIDGET(ccui_name_s1, ccui_win, name(240, 240));

  UI_WIDGET(ccui_Image_6_0, ccui_win, slot(85));
  UI_WIDGET(ccui_goods2, ccui_win, goods(80, 85));
  UI_WIDGET(ccui_goods_s2, ccui_win, goods(240, 85));
  UI_WIDGET(ccui_number2, ccui_win, count(85));
  UI_WIDGET(ccui_Image_12_0, ccui_win, equals(85));
  UI_WIDGET(ccui_Label_13_0, ccui_win, daily(85));
  UI_WIDGET(ccui_Image_10_0_0, ccui_win, dailyField(85));
  UI_WIDGET(ccui_number_limit2, ccui_win, limit(85));
  UI_WIDGET(ccui_btn2, ccui_win, exchange("兑换", 350, 85));
  UI_WIDGET(ccui_btn_s2, ccui_win, exchange("全部兑换", 475, 85));
  UI_WIDGET(ccui_name2, ccui_win, name(80, 85));
  UI_WIDGET(ccui_name_s2, ccui_win, name(240, 85));
};

}  // namespace ccs_ui
