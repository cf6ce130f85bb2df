#pragma once

#include "ccs_ui/designs/login_parts.h"

namespace ccs_ui {

/// The login dialog "用户名登录": a user name or phone number over a password, and "登录". The owner lays its own inputs over the
/// two frames.
class SDKLogin_account_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_win, panel(534, 374));
  UI_COLOUR_LAYER(ccui_win);
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(login::background, 534, 374).at(270, 181));  // overhangs the right and bottom edges
  UI_WIDGET(ccui_bg_account_input, ccui_win, nineSlice(login::input, 340, 64).at(270, 258));
  UI_WIDGET(ccui_btn_login_bg, ccui_win, nineSlice(login::green, 340, 64).at(270, 100));
  UI_WIDGET(ccui_btn_login_label, ccui_win, label("登录", 25, colour::white).at(270, 100));
  UI_WIDGET(ccui_label_title, ccui_win, login::title("用户名登录", 263, 339));
  UI_WIDGET(ccui_input_account, ccui_win, login::placeholder("请输入用户名/手机号", 123, 258));
  UI_WIDGET(ccui_btn_back, ccui_win, image(login::back).at(31, 340));
  UI_WIDGET(ccui_bg_password_input, ccui_win, nineSlice(login::input, 340, 64).at(270, 177));
  UI_WIDGET(ccui_input_password, ccui_win, login::placeholder("请输入密码", 122, 175));
};

}  // namespace ccs_ui
