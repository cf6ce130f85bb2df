#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The window "兑换礼包" in which the player enters a redeem code. The owner lays its own text input over the input frame, which
/// is drawn above everything else. The close control is a picture, not a button.
class RedeemCodeWin_ExportJson final : public ReportingLayout {
  static constexpr ButtonLook redeem{"com_redBtn44.png", {}, {}, 20, colour::captionLight};

 public:
  UI_REPORTING(RedeemCodeWin_ExportJson, "commonUI0");

  UI_TOP(ccui_root, panel(415, 260).tag(3));
  UI_WIDGET(ccui_win, ccui_root, panel(415, 260).tag(4));
  UI_WIDGET(ccui_Bg, ccui_win, nineSlice("mainViewBg1.png", {212, 150, 168, 121}, 415, 260).at(207.5, 130).tag(5));
  UI_WIDGET(ccui_confirmBtn, ccui_win, pushButton(redeem, "兑  换").at(209, 55).tag(11));
  UI_WIDGET(ccui_closeBtn, ccui_win, image("mainCloseBtn.png").lateSize(48, 48).at(387, 232).tag(14));
  UI_WIDGET(ccui_title, ccui_win, label("兑换礼包", 21, {242, 158, 24}).at(207.5, 228).tag(16));
  UI_WIDGET(ccui_inputBg, ccui_win, nineSlice("mainFrameBg19.png", {32, 32, 1, 1}, 310, 53).at(209, 134).tag(17));
};

}  // namespace ccs_ui
