#pragma once

#include "ccs_ui/designs/trading_parts.h"

namespace ccs_ui {

/// A row of the take page: the item, its name, the time until it expires, its price in diamonds and its state, with a selection
/// highlight for the owner to hide.
class exchangeGetItem_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(830, 86));
  UI_WIDGET(ccui_win, ccui_root, panel(830, 86));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(trading::rowBackground, 830, 86).at(415, 43));
  UI_WIDGET(ccui_nameLabel, ccui_win, trading::rowValue("玩家名称六字").at(105, 43, anchor::left));
  UI_WIDGET(ccui_timeLabel, ccui_win, trading::rowValue("2小时54分").at(363, 43));
  UI_WIDGET(ccui_priceLabel, ccui_win, trading::rowValue("50000").at(550, 43, anchor::left));
  UI_WIDGET(ccui_coinImg, ccui_win, image(frame::diamond).at(530, 43));
  UI_WIDGET(ccui_stateLabel, ccui_win, label("已退回", 20, {224, 28, 32}).at(747, 43));
  UI_WIDGET(ccui_shadowImg, ccui_win, nineSlice(frame::highlight, 830, 87).at(415, 43).z(1));
  UI_WIDGET(ccui_itemImg, ccui_win, image(frame::itemSlot).at(55, 43));
};

}  // namespace ccs_ui
