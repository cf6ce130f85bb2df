/*
 * Lays three recipes into the window panel that comes from the base dialog, with the same columns
 * as the dialog with two. The heights 400, 245 and 90 step down by 155, and each is repeated in
 * every part of its recipe, so moving a recipe means changing all of its lines.
 */
#pragma once

#include "ccs_ui/designs/exchange_dialog.h"

namespace ccs_ui {

/// The exchange dialog with three recipes, one on each slot: cost goods = target goods, with "兑换", "全部兑换" and the daily count.
class exchangeShopWin_2_ExportJson final : public design::ExchangeDialog {
 public:
  // The number given to the base grows with the top recipe's height: 530 - 400 = 130 here, and 370
  // - 240 = 130 in the dialog with two recipes.
  exchangeShopWin_2_ExportJson() : ExchangeDialog(530) {}

  UI_WIDGET(ccui_Image_6, ccui_win, slot(400));
  UI_WIDGET(ccui_goods1, ccui_win, goods(80, 400));
  UI_WIDGET(ccui_goods_s1, ccui_win, goods(240, 400));
  UI_WIDGET(ccui_Image_10, ccui_win, countField(400).hidden());
  UI_WIDGET(ccui_number1, ccui_win, count(400));
  UI_WIDGET(ccui_Image_12, ccui_win, equals(400));
  UI_WIDGET(ccui_Label_13, ccui_win, daily(400));
  UI_WIDGET(ccui_Image_10_0, ccui_win, dailyField(400));
  UI_WIDGET(ccui_number_limit1, ccui_win, limit(400));
  UI_WIDGET(ccui_btn1, ccui_win, exchange("兑换", 350, 400));
  UI_WIDGET(ccui_btn_s1, ccui_win, exchange("全部兑换", 475, 400));
  // Like the count field above, the name fields start hidden and exist for the first recipe only.
  UI_WIDGET(ccui_Image_10_1, ccui_win, nameField(80, 400).hidden());
  UI_WIDGET(ccui_name1, ccui_win, name(80, 400));
  UI_WIDGET(ccui_Image_10_2, ccui_win, nameField(240, 400).hidden());
  UI_WIDGET(ccui_name_s1, ccui_win, name(240, 400));

  UI_WIDGET(ccui_Image_6_0, ccui_win, slot(245));
  UI_WIDGET(ccui_goods2, ccui_win, goods(80, 245));
  UI_WIDGET(ccui_goods_s2, ccui_win, goods(240, 245));
  UI_WIDGET(ccui_number2, ccui_win, count(245));
  UI_WIDGET(ccui_Image_12_0, ccui_win, equals(245));
  UI_WIDGET(ccui_Label_13_0, ccui_win, daily(245));
  UI_WIDGET(ccui_Image_10_0_0, ccui_win, dailyField(245));
  UI_WIDGET(ccui_number_limit2, ccui_win, limit(245));
  UI_WIDGET(ccui_btn2, ccui_win, exchange("兑换", 350, 245));
  // In the goods and names, "_s" marks the target side; in the buttons it marks "全部兑换", beside the
  // plain button at the same height.
  UI_WIDGET(ccui_btn_s2, ccui_win, exchange("全部兑换", 475, 245));
  UI_WIDGET(ccui_name2, ccui_win, name(80, 245));
  UI_WIDGET(ccui_name_s2, ccui_win, name(240, 245));
  // The third recipe. The numbered members end in 3, while the pictures and the daily caption gain
  // one more "_0" for each recipe down.
  UI_WIDGET(ccui_Image_6_0_0, ccui_win, slot(90));
  UI_WIDGET(ccui_goods3, ccui_win, goods(80, 90));
  UI_WIDGET(ccui_goods_s3, ccui_win, goods(240, 90));
  UI_WIDGET(ccui_number3, ccui_win, count(90));
  UI_WIDGET(ccui_Image_12_0_0, ccui_win, equals(90));
  UI_WIDGET(ccui_Label_13_0_0, ccui_win, daily(90));
  UI_WIDGET(ccui_Image_10_0_0_0, ccui_win, dailyField(90));
  UI_WIDGET(ccui_number_limit3, ccui_win, limit(90));
  UI_WIDGET(ccui_btn3, ccui_win, exchange("兑换", 350, 90));
  UI_WIDGET(ccui_btn_s3, ccui_win, exchange("全部兑换", 475, 90));
  UI_WIDGET(ccui_name3, ccui_win, name(80, 90));
  UI_WIDGET(ccui_name_s3, ccui_win, name(240, 90));
};

}  // namespace ccs_ui
