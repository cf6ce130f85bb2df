#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The confirmation of a listing in the exchange house, in the middle of the screen: the item and its amount, the price in
/// diamonds, the listing time with its fee in gold coins, "取 消" and "确 认".
class exchangeSellTipsWin_ExportJson final : public EagerLayout {
  static constexpr LabelDesign caption(Literal text, float y) { return label(text, 20, colour::body).at(320, y, anchor::left); }
  static constexpr LabelDesign value(Literal sample, float x, float y) { return label(sample, 20, colour::value).at(x, y, anchor::left); }

 public:
  UI_TOP(ccui_root, panel(960, 640));
  UI_WIDGET(ccui_win, ccui_root, panel(960, 640));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(frame::tip, 434, 320).at(480, 320));
  UI_WIDGET(ccui_titleBg, ccui_win, stretched(frame::tipTitleBar, 430, 40).at(480, 455));
  UI_WIDGET(ccui_mainBg, ccui_win, nineSlice(frame::tipPanel, 417, 200).at(480, 335));
  UI_WIDGET(ccui_closeBtn, ccui_win, image(frame::close).at(673, 456).z(1));  // an image, not a button
  UI_WIDGET(ccui_titleLabel, ccui_win, label("确定上架", 22, colour::tipTitle).at(480, 456).z(1));

  UI_WIDGET(ccui_itemBg, ccui_win, image(frame::itemSlot).at(340, 385));
  UI_WIDGET(ccui_itemLabel, ccui_win, value("装备名称", 390, 395));
  UI_WIDGET(ccui_amountLabel, ccui_win, value("x1", 478, 395));
  UI_WIDGET(ccui_textLabel1, ccui_win, caption("出售价格：", 300));
  UI_WIDGET(ccui_textLabel2, ccui_win, caption("出售时间:", 255));
  UI_WIDGET(ccui_timeLabel, ccui_win, value("12小时（手续费", 412, 255));  // the fee's bracket closes after it
  UI_WIDGET(ccui_taxCoin, ccui_win, image(frame::goldCoin).at(570, 255));
  UI_WIDGET(ccui_coin1, ccui_win, image(frame::diamond).at(432, 300));
  UI_WIDGET(ccui_priceLabel, ccui_win, value("9", 452, 300));
  UI_WIDGET(ccui_taxLabel, ccui_win, value("9000）", 590, 255));

  UI_WIDGET(ccui_confirmBtn, ccui_win, appButton(look::second, "确 认").at(580, 195));
  UI_WIDGET(ccui_cancelBtn, ccui_win, appButton(look::standard, "取 消").at(380, 195));
};

}  // namespace ccs_ui
