/*
 * Lays out one 660 by 120 row in which the shared widgets have fixed places, while a derived class
 * hands the varying offsets, the limit caption and the extra goods panel to the protected
 * constructor.
 */
#pragma once

#include "ccs_ui/designs/supply_parts.h"

namespace ccs_ui::design {

/// A pack that can be bought a few times a day: its goods, its extra goods under the day's count, and the top-up button.
class DailySupplyRow : public EagerLayout {
  // Private, so a derived class passes its values as a braced list in the order of these fields.
  struct Arrangement {
    float goodsX;
    float buttonX;
    LabelDesign limitCaption;
    float limitX;
    float valueX;
    float extraCaptionX;
    PanelDesign extraGoods;
    float extraGoodsX;
  };
  // Stays above the widgets: members are initialised in declaration order, and several widgets
  // read it.
  const Arrangement row_;

 public:
  UI_TOP(ccui_root, panel(660, 120));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(660, 120));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(frame::itemCard, 660, 120).at(328, 58));
  UI_WIDGET(ccui_bg_0, ccui_win, image(supply::headingPlate).at(233, 97));
  UI_WIDGET(ccui_goodsLayer, ccui_win, panel(320, 80).at(row_.goodsX, 5));
  UI_WIDGET(ccui_chargeBtn, ccui_win, supply::topUpButton(row_.buttonX, 61));
  UI_WIDGET(ccui_Label_6, ccui_win, row_.limitCaption.at(355, 99));
  UI_WIDGET(ccui_limit, ccui_win, supply::counter(row_.limitX, 99));
  UI_WIDGET(ccui_price, ccui_win, label("（礼包价值100元）", 18, supply::valueOrange).at(row_.valueX, 19));
  UI_WIDGET(ccui_chargeLabel, ccui_win, supply::heading(100));

  // The extra goods
  UI_WIDGET(ccui_Layer1, ccui_win, panel(150, 80).at(300, 5));
  UI_WIDGET(ccui_chargeLabel_0, ccui_Layer1, supply::line("额外：", row_.extraCaptionX, 37));
  // The place is set here, within ccui_Layer1 and by the panel's centre, so extraGoods need not
  // bring one.
  UI_WIDGET(ccui_goods, ccui_Layer1, row_.extraGoods.at(row_.extraGoodsX, 37, anchor::centre));

 protected:
  explicit DailySupplyRow(const Arrangement& row) : row_(row) {}
  static constexpr LabelDesign limitCaption() { return label("每日限购：", 18, colour::brightGreen); }
};

}  // namespace ccs_ui::design
