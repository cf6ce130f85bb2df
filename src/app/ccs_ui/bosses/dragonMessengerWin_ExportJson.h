#pragma once

#include "ccs_ui/designs/messenger_dialog.h"

namespace ccs_ui {

/// The dragon messenger's dialog, through which the player spends dragon island passes on the five floors of the dragon island:
/// the passes owned, the uses left today and a button for each floor.
class dragonMessengerWin_ExportJson final : public design::MessengerDialog {
 public:
  dragonMessengerWin_ExportJson()
      : MessengerDialog({
            .title = "神龙密使",
            .picture = "dragonMessengerWin_bg1.png",
            .passesCaption = "当前拥有神龙岛密令：",
            .passesX = 202,
        }) {}

  UI_WIDGET(ccui_btn1, ccui_win, floor("神龙峡谷（1层）", 129, 120));
  UI_WIDGET(ccui_btn2, ccui_win, floor("神龙沼泽（2层）", 349, 120));
  UI_WIDGET(ccui_btn3, ccui_win, floor("神龙祭坛（3层）", 570, 120));
  UI_WIDGET(ccui_btn4, ccui_win, floor("神龙巢穴（4层）", 129, 54));
  UI_WIDGET(ccui_btn5, ccui_win, floor("神龙神殿（5层）", 349, 54));

  UI_WIDGET(ccui_whyBtn, ccui_win, appButton(look::help).at(44, 373));
  UI_WIDGET(ccui_tips, ccui_win, count("中途退出，密令时间清空！", colour::brightGreen, 460, 180));
};

}  // namespace ccs_ui
