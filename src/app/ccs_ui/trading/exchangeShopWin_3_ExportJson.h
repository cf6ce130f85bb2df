#pragma once

#include "ccs_ui/designs/trading_parts.h"

namespace ccs_ui {

/// The smelting dialog with one recipe, smelted for ingots: cost goods = target goods with "元宝炼制" and the daily times. Its
/// frame reaches 50 points beyond the layout above and below, with the title bar above it and a way picture below. "全部炼制" is
/// for the owner to show.
class exchangeShopWin_3_ExportJson final : public EagerLayout {
  static constexpr ImageDesign goods(float x) { return image(frame::itemSlot).at(x, 105).z(1); }
  static constexpr ImageDesign field(float x, float y) { return nineSlice(frame::valueField, 80, 28).at(x, y); }
  static constexpr LabelDesign text(float x, float y) { return trading::goodsText().at(x, y).z(1); }

 public:
  UI_TOP(ccui_root, panel(554, 200));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(554, 200));
  UI_WIDGET(ccui_Image_3, ccui_win, nineSlice(frame::dialog, 554, 300).at(277, 100));
  UI_WIDGET(ccui_title, ccui_win, nineSlice(frame::dialogTitleBar, 548, 45).at(277, 225).z(1));
  UI_WIDGET(ccui_Label_4, ccui_win, label("炼制界面", 22, colour::windowTitle).at(277, 227));
  UI_WIDGET(ccui_closeBtn, ccui_win, appButton(look::closeInAllStates).at(530, 225).z(2));

  UI_WIDGET(ccui_Image_6, ccui_win, nineSlice(frame::itemCard, 520, 280).at(277, 100));
  UI_WIDGET(ccui_goods1, ccui_win, goods(80));
  UI_WIDGET(ccui_goods_s1, ccui_win, goods(240));
  UI_WIDGET(ccui_Image_10, ccui_win, field(80, 55).hidden());
  UI_WIDGET(ccui_number1, ccui_win, text(80, 55));
  UI_WIDGET(ccui_Image_12, ccui_win, image(trading::equalsSign).at(160, 105).z(1));
  UI_WIDGET(ccui_Label_13, ccui_win, label("每日次数", 18, colour::body).at(340, 65, anchor::left).z(1));
  UI_WIDGET(ccui_Image_10_0, ccui_win, field(460, 65));
  UI_WIDGET(ccui_number_limit1, ccui_win, label("10/20", 18, colour::white).at(460, 65).z(1));
  UI_WIDGET(ccui_btn1, ccui_win, appButton(look::standard, "元宝炼制").at(420, 125).z(1));
  UI_WIDGET(ccui_btn_s1, ccui_win, appButton(look::standard, "全部炼制").at(430, 115).hidden());  // under the ingot smelting
  UI_WIDGET(ccui_Image_10_1, ccui_win, field(80, 155).hidden());
  UI_WIDGET(ccui_name1, ccui_win, text(80, 155));
  UI_WIDGET(ccui_Image_10_2, ccui_win, field(240, 155).hidden());
  UI_WIDGET(ccui_name_s1, ccui_win, text(240, 155));
  UI_WIDGET(ccui_way2_0, ccui_win, image("exchangeShopWin_way1.png").at(420, -13));
};

}  // namespace ccs_ui
