/*
 * Lays two recipes into the window panel that comes from the base dialog. Each recipe hands one
 * height to all its parts, 240 for the upper and 85 for the lower, so they stay aligned. The
 * columns are shared: cost at 80, target at 240, buttons at 350 and 475.
 */
#pragma once

#include "ccs_ui/designs/exchange_dialog.h"

namespace ccs_ui {

/// The exchange dialog with two recipes, one on each slot: cost goods = target goods, with "兑换", "全部兑换" and the daily count.
class exchangeShopWin_1_ExportJson final : public design::ExchangeDialog {
 public:
  exchangeShopWin_1_ExportJson() : ExchangeDialog(370) {}

  UI_WIDGET(ccui_Image_6, ccui_win, slot(240));
  UI_WIDGET(ccui_goods1, ccui_win, goods(80, 240));
  UI_WIDGET(ccui_goods_s1, ccui_win, goods(240, 240));
  // Starts hidden, as do the two name fields further down. The lower recipe has no counterpart for
  // these three, so code that treats both recipes alike can't rely on them.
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

  // The lower recipe repeats the columns 155 points further down: 240 - 155 = 85.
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
