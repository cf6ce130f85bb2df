#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The pop-up with the player's lucky numbers: a list area under the title.
class festivalLotteryTicketWin_tips4_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(500, 290));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(500, 290));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(frame::tip, 500, 290).at(251, 144));
  UI_WIDGET(ccui_Image_3, ccui_win, stretched(frame::tipTitleBar, 490, 32).at(251, 266));
  UI_WIDGET(ccui_title, ccui_win, label("我的幸运数字", 20, colour::tipTitle).at(251, 266));
  UI_WIDGET(ccui_closeBtn, ccui_win, appButton(look::close).at(476, 267));
  UI_WIDGET(ccui_Layer, ccui_win, panel(480, 236).at(13, 12));
};

}  // namespace ccs_ui
