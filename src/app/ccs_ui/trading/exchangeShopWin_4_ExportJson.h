#pragma once

#include "ccs_ui/designs/trading_parts.h"

namespace ccs_ui {

/// The smelting dialog with two ways: above, two cost goods smelted for ingots with "元宝炼制" and the daily times; below, one cost
/// goods smelted for bound ingots with "绑元炼制". Its frame reaches below the layout, where two way pictures stand. The second
/// way's daily line and "全部炼制" are for the owner to show.
class exchangeShopWin_4_ExportJson final : public EagerLayout {
  static constexpr ImageDesign goods(float x, float y) { return image(frame::itemSlot).at(x, y); }
  static constexpr ImageDesign field(float x, float y) { return nineSlice(frame::valueField, 80, 28).at(x, y); }
  static constexpr LabelDesign text(float x, float y) { return trading::goodsText().at(x, y); }
  static constexpr LabelDesign daily(float y) { return label("每日次数：", 18, colour::body).at(365, y, anchor::left); }
  static constexpr LabelDesign limit(float y) { return label("10/20", 18, colour::white).at(495, y); }

 public:
  UI_TOP(ccui_root, panel(554, 370));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(554, 370));
  UI_WIDGET(ccui_Image_3, ccui_win, nineSlice(frame::dialog, 554, 390).at(277, 162));
  UI_WIDGET(ccui_title, ccui_win, nineSlice(frame::dialogTitleBar, 548, 45).at(277, 335));
  UI_WIDGET(ccui_Label_4, ccui_win, label("炼制界面", 22, colour::windowTitle).at(277, 337));
  UI_WIDGET(ccui_closeBtn, ccui_win, appButton(look::closeInAllStates).at(530, 335));

  // Smelting for ingots
  UI_WIDGET(ccui_Image_6, ccui_win, nineSlice(frame::itemCard, 520, 150).at(277, 235));
  UI_WIDGET(ccui_goods1, ccui_win, goods(60, 240));
  UI_WIDGET(ccui_goods_s1, ccui_win, goods(300, 240));
  UI_WIDGET(ccui_Image_10, ccui_win, field(60, 190).hidden());
  UI_WIDGET(ccui_number1, ccui_win, text(60, 190));
  UI_WIDGET(ccui_number2, ccui_win, text(180, 190));
  UI_WIDGET(ccui_Image_12, ccui_win, image(trading::plusSign).at(120, 240));
  UI_WIDGET(ccui_Label_13, ccui_win, daily(195));
  UI_WIDGET(ccui_Image_10_0, ccui_win, field(495, 195));
  UI_WIDGET(ccui_number_limit1, ccui_win, limit(195));
  UI_WIDGET(ccui_btn1, ccui_win, appButton(look::standard, "元宝炼制").at(450, 260));
  UI_WIDGET(ccui_Image_10_1, ccui_win, field(60, 290).hidden());
  UI_WIDGET(ccui_Image_10_2, ccui_win, field(300, 290).hidden());

  // Smelting for bound ingots
  UI_WIDGET(ccui_Image_6_0, ccui_win, nineSlice(frame::itemCard, 520, 150).at(277, 82));
  UI_WIDGET(ccui_goods2, ccui_win, goods(120, 87));
  UI_WIDGET(ccui_goods_s2, ccui_win, goods(300, 87));
  UI_WIDGET(ccui_number3, ccui_win, text(120, 37));
  UI_WIDGET(ccui_Image_12_0, ccui_win, image(trading::equalsSign).at(210, 87));
  UI_WIDGET(ccui_Label_13_0, ccui_win, daily(42).hidden());
  UI_WIDGET(ccui_Image_10_0_0, ccui_win, field(495, 42).hidden());
  UI_WIDGET(ccui_number_limit2, ccui_win, limit(42).hidden());
  UI_WIDGET(ccui_btn2, ccui_win, appButton(look::standard, "绑元炼制").at(450, 107));
  UI_WIDGET(ccui_btn_s2, ccui_win, appButton(look::standard, "全部炼制").at(450, 107).hidden());  // over the bound-ingot smelting

  // The rest of the ingot recipe, and the names over all the goods
  UI_WIDGET(ccui_goods1_0, ccui_win, goods(180, 240));
  UI_WIDGET(ccui_Image_12_1, ccui_win, image(trading::equalsSign).at(240, 240));
  UI_WIDGET(ccui_name1, ccui_win, text(60, 290));
  UI_WIDGET(ccui_name2, ccui_win, text(180, 290));
  UI_WIDGET(ccui_name3, ccui_win, text(300, 290));
  UI_WIDGET(ccui_name4, ccui_win, text(120, 137));
  UI_WIDGET(ccui_name5, ccui_win, text(300, 137));

  UI_WIDGET(ccui_way1, ccui_win, image("exchangeShopWin_way2.png").at(200, -8));
  UI_WIDGET(ccui_way2, ccui_win, image("exchangeShopWin_way1.png").at(450, -8));  // under the buttons
};

}  // namespace ccs_ui
