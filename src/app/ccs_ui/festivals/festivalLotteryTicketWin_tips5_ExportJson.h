/*
 * Lays out a small pop-up of two caption and value rows, the number above and the winners below.
 */
#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The pop-up with the previous lucky number and its winners.
class festivalLotteryTicketWin_tips5_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(500, 180));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(500, 180));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(frame::tip, 500, 180).at(250, 88));
  UI_WIDGET(ccui_Image_3, ccui_win, stretched(frame::tipTitleBar, 480, 32).at(250, 155));
  UI_WIDGET(ccui_title, ccui_win, label("往期幸运儿", 20, colour::tipTitle).at(251, 155));
  UI_WIDGET(ccui_closeBtn, ccui_win, appButton(look::close).at(479, 155));
  UI_WIDGET(ccui_Label_6, ccui_win, label("往期幸运数字：", 20, colour::ruleHeading).at(19, 122, anchor::left));
  UI_WIDGET(ccui_Label_6_0, ccui_win, label("往期幸运儿：", 20, colour::ruleHeading).at(19, 78, anchor::left));
  UI_WIDGET(ccui_number, ccui_win, label("100", 20, colour::lightGold).at(156, 122, anchor::left));
  // The value beside the winners' caption, despite starting with the same text. Its wrapping box
  // hangs from the top left corner, so further lines grow downwards: it covers x 136 to 466 and y
  // 91 to 31, inside the 500 by 180 panel.
  UI_WIDGET(ccui_Label_6_0_1, ccui_win, label("往期幸运儿：", 20, colour::lightGold).wrapped(330, 60).at(136, 91, anchor::topLeft));
};

}  // namespace ccs_ui
