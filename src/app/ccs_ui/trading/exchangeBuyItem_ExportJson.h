#pragma once

#include "ccs_ui/designs/trading_parts.h"

namespace ccs_ui {

/// A row of goods on the exchange house's buy page: the item, its name, level, time left and price in diamonds, with a selection
/// highlight for the owner to hide.
class exchangeBuyItem_ExportJson final : public EagerLayout {
  static constexpr LabelDesign column(Literal sample, float x, float y) { return label(sample, 20, colour::dimText).at(x, y); }

 public:
  UI_TOP(ccui_root, panel(674, 86));
  UI_WIDGET(ccui_win, ccui_root, panel(674, 86));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(trading::rowBackground, 674, 84).at(338, 42));
  UI_WIDGET(ccui_nameLabel, ccui_win, label("玩家名称六字", 20, colour::dimText).at(134, 44, anchor::left));
  UI_WIDGET(ccui_levelLabel, ccui_win, column("80", 339, 44));
  UI_WIDGET(ccui_timeLabel, ccui_win, column("小于2小时", 452, 45));
  UI_WIDGET(ccui_priceLabel, ccui_win, column("50000", 605, 45));
  UI_WIDGET(ccui_coinImg, ccui_win, image(frame::diamond).at(558, 44));
  UI_WIDGET(ccui_shadowImg, ccui_win, nineSlice(trading::highlight, 675, 87).at(336, 42).z(1));
  UI_WIDGET(ccui_itemImg, ccui_win, image(frame::itemSlot).at(74, 42));
};

}  // namespace ccs_ui
