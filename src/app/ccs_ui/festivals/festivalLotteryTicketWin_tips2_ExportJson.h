#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The frameless panel with the player's lucky number: a picture behind an area for the goods, over the number.
class festivalLotteryTicketWin_tips2_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(640, 350));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(640, 350));
  UI_WIDGET(ccui_bg, ccui_win, image(frame::placeholder).at(307, 203));  // a placeholder
  UI_WIDGET(ccui_goodsLayer, ccui_win, panel(400, 170).at(121, 107));
  UI_WIDGET(ccui_Label_4, ccui_win, label("我的幸运数字：", 18, colour::white).at(96, 80, anchor::left));
  UI_WIDGET(ccui_number, ccui_win, label("1000", 18, {255, 245, 5}).wrapped(300, 50).at(220, 91, anchor::topLeft));
};

}  // namespace ccs_ui
