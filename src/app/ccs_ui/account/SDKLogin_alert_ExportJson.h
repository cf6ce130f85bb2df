#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The yes/no question of the login screens. The yes-button is the no-button's picture mirrored; the answers are labels over them.
class SDKLogin_alert_ExportJson final : public EagerLayout {
  static constexpr ButtonLook answer{"sdk_alert_btn_normal.png", "sdk_alert_btn_press.png", "sdk_alert_btn_press.png"};

 public:
  UI_TOP(ccui_win, panel(332, 140));
  UI_COLOUR_LAYER(ccui_win);
  UI_WIDGET(ccui_bg, ccui_win, image("sdk_bg_alert.png").at(165, 70));
  UI_WIDGET(ccui_btn_cancel, ccui_win, appButton(answer).at(82, 26));
  UI_WIDGET(ccui_btn_confirm, ccui_win, appButton(answer).scaled(-1, 1).at(249, 26));
  UI_WIDGET(ccui_txt_title, ccui_win, label("提示框", 20, colour::white).at(165, 116));
  UI_WIDGET(ccui_txt_tips, ccui_win, label("这是一些提示", 18, colour::white).at(165, 81));
  UI_WIDGET(ccui_txt_cancel, ccui_win, label("否", 20, {25, 25, 243}).at(82, 26));
  UI_WIDGET(ccui_txt_confirm, ccui_win, label("是", 20, {243, 22, 26}).at(248, 26));
};

}  // namespace ccs_ui
