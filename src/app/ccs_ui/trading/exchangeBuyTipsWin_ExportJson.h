#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The confirmation of a purchase in the exchange house, in the middle of the screen: the item and its amount, the price and the
/// trade tax in diamonds, "取 消" and "确 认".
class exchangeBuyTipsWin_ExportJson final : public EagerLayout {
  static constexpr LabelDesign caption(Literal text, float y) { return label(text, 20, colour::body).at(360, y, anchor::left); }
  static constexpr LabelDesign value(Literal sample, float x, float y) { return label(sample, 20, colour::value).at(x, y, anchor::left); }

 public:
  UI_TOP(ccui_root, panel(960, 640));
  UI_WIDGET(ccui_win, ccui_root, panel(960, 640));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(frame::tip, 328, 320).at(480, 320));
  UI_WIDGET(ccui_titleBg, ccui_win, stretched(frame::tipTitleBar, 318, 40).at(480, 455));
  UI_WIDGET(ccui_mainBg, ccui_win, nineSlice(frame::tipPanel, 308, 210).at(480, 330));
  UI_WIDGET(ccui_closeBtn, ccui_win, image(frame::close).at(620, 456).z(1));  // an image, not a button
  UI_WIDGET(ccui_titleLabel, ccui_win, label("确定购买", 22, colour::tipTitle).at(480, 456).z(1));

  UI_WIDGET(ccui_itemBg, ccui_win, image(frame::itemSlot).at(380, 385));
  UI_WIDGET(ccui_itemLabel, ccui_win, value("装备名称", 430, 395));
  UI_WIDGET(ccui_amountLabel, ccui_win, value("x1", 518, 395));
  UI_WIDGET(ccui_textLabel1, ccui_win, caption("出售价格:", 300));
  UI_WIDGET(ccui_textLabel2, ccui_win, caption("交易税:", 255));
  UI_WIDGET(ccui_taxCoin, ccui_win, image(frame::diamond).at(470, 255));
  UI_WIDGET(ccui_coin1, ccui_win, image(frame::diamond).at(470, 300));
  UI_WIDGET(ccui_priceLabel, ccui_win, value("90000", 490, 300));
  UI_WIDGET(ccui_taxLabel, ccui_win, value("900", 490, 255));

  UI_WIDGET(ccui_confirmBtn, ccui_win, appButton(look::second, "确 认").at(560, 195));
  UI_WIDGET(ccui_cancelBtn, ccui_win, appButton(look::standard, "取 消").at(400, 195));
};

}  // namespace ccs_ui
