/*
 * Stacks two caption and value lines on one stretched background, the flag count above and the
 * clock below.
 */
#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The flag capture's counter in the battle: the flags held and the time left.
class huangchengtimeWin_ExportJson final : public StreamedLayout {
 public:
  UI_STREAMED(huangchengtimeWin_ExportJson, "battleWin0", "commonUI0", "huangchengGVGWin0");

  UI_TOP(ccui_root, panel(192, 75).tag(985));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(191, 74).at(0, 1).tag(986));
  UI_WIDGET(ccui_Image_8, ccui_win, stretched("task_bg.png", 192, 75).at(99, 36).tag(3044));
  UI_WIDGET(ccui_capture, ccui_win, label("占领旗子：", 18, colour::headingAmber).at(69, 55).tag(987));
  // Held by its left edge, so more digits grow rightwards from 123 towards the unit label, which
  // stays centred at 155.
  UI_WIDGET(ccui_num, ccui_win, label("15", 18, colour::pureGreen).at(123, 55, anchor::left).tag(988));
  // The blanks widen this shorter caption to nearly the width of the one above.
  UI_WIDGET(ccui_countdown, ccui_win, label("倒 计 时：", 18, {248, 224, 194}).at(65, 23).tag(989));
  UI_WIDGET(ccui_time, ccui_win, label("60:60", 18, {232, 27, 31}).at(111, 23, anchor::left).tag(990));
  UI_WIDGET(ccui_Label_7, ccui_win, label("面", 18, colour::pureGreen).at(155, 55).tag(3043));
};

}  // namespace ccs_ui
