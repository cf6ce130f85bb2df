#pragma once

#include "ccs_ui/designs/messenger_dialog.h"

namespace ccs_ui {

/// The dark messenger's dialog, through which the player spends dark passes on the floors of the dark abyss: the passes owned,
/// the uses left today and a button for each floor; the sixth floor is hidden until the owner shows it.
class darkMessengerWin_ExportJson final : public design::MessengerDialog {
 public:
  darkMessengerWin_ExportJson()
      : MessengerDialog({
            .title = "暗黑密使",
            .picture = "dragonMessengerWin_bg3.png",
            .passesCaption = "当前拥有暗黑密令：",
            .passesX = 188,
        }) {}

  UI_WIDGET(ccui_btn1, ccui_win, floor("暗黑深渊1层", 129, 120));
  UI_WIDGET(ccui_btn2, ccui_win, floor("暗黑深渊2层", 349, 120));
  UI_WIDGET(ccui_btn3, ccui_win, floor("暗黑深渊3层", 570, 120));
  UI_WIDGET(ccui_btn4, ccui_win, floor("暗黑深渊4层", 129, 54));
  UI_WIDGET(ccui_btn5, ccui_win, floor("暗黑深渊5层", 349, 54));
  UI_WIDGET(ccui_btn6, ccui_win, floor("变异地宫6层", 570, 54).hidden());

  UI_WIDGET(ccui_whyBtn, ccui_win, appButton(look::help).at(44, 373));
  UI_WIDGET(ccui_tips, ccui_win, count("中途退出，密令时间清空！", colour::brightGreen, 460, 180));
};

}  // namespace ccs_ui
