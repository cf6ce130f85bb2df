#pragma once

#include "ccs_ui/designs/login_parts.h"

namespace ccs_ui {

/// The quick login dialog: a saved phone account, which the owner puts into `ccui_panel`, with "登录" and "其他账号登录" below.
class SDKLogin_switch_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_win, panel(534, 374));
  UI_COLOUR_LAYER(ccui_win);
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(login::background, 534, 374).at(267, 187));
  UI_WIDGET(ccui_btn_switch_bg, ccui_win, nineSlice(login::input, 200, 60).at(151, 90));
  UI_WIDGET(ccui_btn_switch_label, ccui_win, label("其他账号登录", 22, colour::black).at(151, 90));
  UI_WIDGET(ccui_btn_login_bg, ccui_win, nineSlice(login::green, 200, 60).at(382, 90));
  UI_WIDGET(ccui_btn_login_label, ccui_win, label("登录", 22, colour::white).at(382, 90));
  UI_WIDGET(ccui_btn_close, ccui_win, image(login::close).at(501, 344));
  UI_WIDGET(ccui_panel, ccui_win, nineSlice("sdk_btn_verify.png", {20, 20, 20, 20}, 440, 90).at(48, 219, anchor::bottomLeft));
  UI_WIDGET(ccui_title, ccui_win, label("使用手机马上登陆，无需注册!", 12, {168, 167, 167}).at(260, 344));  // the slogan
};

}  // namespace ccs_ui
