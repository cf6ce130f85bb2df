#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The rename dialog "改名卡": what the change costs in rename cards, the backdrop `ccui_writeBg` where the owner puts the name's
/// input, with a dice for a random name beside it, the confirm button and the changes left. A pop-up by itself.
class changeNameWin_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(420, 270));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(420, 270));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(frame::tip, 420, 270).at(212, 137));
  UI_WIDGET(ccui_bg_0, ccui_win, stretched(frame::tipTitleBar, 410, 32).at(212, 250));
  UI_WIDGET(ccui_Label_6, ccui_win, label("改名卡", 20, colour::tipTitle).at(212, 250));
  UI_WIDGET(ccui_closeBnt, ccui_win, appButton(look::close).at(400, 250));

  // Each value starts where its caption ends
  UI_WIDGET(ccui_Label_8, ccui_win, label("本次修改需要花费改名卡：", 20, colour::ruleHeading).at(158, 195));
  UI_WIDGET(ccui_Label_8_0, ccui_win, label("100张", 20, colour::brightGreen).at(278, 195, anchor::left));
  UI_WIDGET(ccui_writeBg, ccui_win, nineSlice(frame::valueField, 300, 30).at(182, 143));
  UI_WIDGET(ccui_btn2, ccui_win, appButton(look::second, "确认修改", 18, colour::captionRose).at(212, 78));
  UI_WIDGET(ccui_randomBtn, ccui_win, appButton({"changeNameWin_dice.png"}).at(372, 145));
  UI_WIDGET(ccui_Label_8_1, ccui_win, label("剩余修改次数：", 16, colour::brightGreen).at(208, 33));
  UI_WIDGET(ccui_number, ccui_win, label("100", 16, colour::brightGreen).at(264, 33, anchor::left));
};

}  // namespace ccs_ui
