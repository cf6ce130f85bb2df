#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The frameless panel that shows a lucky number: three squares, each with a holder for a digit, beside a picture.
class festivalLotteryTicketWin_tips3_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(480, 320));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(480, 320));
  UI_WIDGET(ccui_pic1, ccui_win, image("festivalLotteryTicketWin_gan2.png").at(452, 197));
  UI_WIDGET(ccui_square1, ccui_win, image("festivalLotteryTicketWin_bg8.png").at(183, 181));
  UI_WIDGET(ccui_square2, ccui_win, image("festivalLotteryTicketWin_bg8.png").at(247, 181));
  UI_WIDGET(ccui_square3, ccui_win, image("festivalLotteryTicketWin_bg8.png").at(311, 181));
  UI_WIDGET(ccui_Layer1, ccui_win, panel(50, 50).at(180, 176, anchor::centre));
  UI_WIDGET(ccui_Layer2, ccui_win, panel(50, 50).at(243, 176, anchor::centre));
  UI_WIDGET(ccui_Layer3, ccui_win, panel(50, 50).at(307, 176, anchor::centre));
  UI_WIDGET(ccui_bg, ccui_win, image(frame::placeholder).at(247, 158));  // a placeholder
};

}  // namespace ccs_ui
