#pragma once

#include "ccs_ui/designs/trading_parts.h"

namespace ccs_ui {

/// A row of the shelf page: the item, its name, the time it has left on the shelf and its price in diamonds, with a selection
/// highlight for the owner to hide.
class exchangeShelfItem_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(830, 86));
  UI_WIDGET(ccui_win, ccui_root, panel(830, 86));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(trading::rowBackground, 830, 86).at(415, 43));
  UI_WIDGET(ccui_nameLabel, ccui_win, trading::rowValue("玩家名称六字").at(105, 43, anchor::left));
  UI_WIDGET(ccui_timeLabel, ccui_win, trading::rowValue("小于2小时").at(418, 43));
  UI_WIDGET(ccui_priceLabel, ccui_win, trading::rowValue("50000").at(680, 43, anchor::left));
  UI_WIDGET(ccui_coinImg, ccui_win, image(frame::diamond).at(660, 43));
  UI_WIDGET(ccui_shadowImg, ccui_win, nineSlice(frame::highlight, 825, 83).at(415, 43).z(1));
  UI_WIDGET(ccui_itemImg, ccui_win, image(frame::itemSlot).at(55, 43));
};

}  // namespace ccs_ui
