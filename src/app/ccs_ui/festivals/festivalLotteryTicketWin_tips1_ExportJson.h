#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The frameless panel with the goods of the festival lottery: a picture behind an area for the goods.
class festivalLotteryTicketWin_tips1_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(564, 200));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(564, 200));
  UI_WIDGET(ccui_bg, ccui_win, image(frame::placeholder).at(279, 65));  // a placeholder
  UI_WIDGET(ccui_goodsLayer, ccui_win, panel(350, 90).at(104, 43));
};

}  // namespace ccs_ui
