#pragma once

#include "ccs_ui/designs/login_parts.h"

namespace ccs_ui {

/// The dialog "修改密码": the phone number, the code of a text message, which "获取验证码" requests, and the new password, whose
/// placeholder states the rule; then "确定". The owner lays its own inputs over the frames.
class SDKLogin_password_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_win, panel(534, 374));
  UI_COLOUR_LAYER(ccui_win);
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(login::background, 534, 374).at(267, 187));
  UI_WIDGET(ccui_bg_phone_input, ccui_win, nineSlice(login::input, 340, 55).at(270, 266));
  UI_WIDGET(ccui_btn_confirm_bg, ccui_win, nineSlice(login::green, 340, 64).at(270, 63));
  UI_WIDGET(ccui_btn_confirm_label, ccui_win, label("确定", 25, colour::white).at(270, 64));
  UI_WIDGET(ccui_label_title, ccui_win, login::title("修改密码", 263, 339));
  UI_WIDGET(ccui_input_phone, ccui_win, login::placeholder("请输入手机号码", 122, 266));
  UI_WIDGET(ccui_btn_back, ccui_win, image(login::back).at(31, 340));
  UI_WIDGET(ccui_bg_password_input, ccui_win, nineSlice(login::input, 181, 55).at(190, 201));  // the code's frame
  UI_WIDGET(ccui_input_verify, ccui_win, login::placeholder("请输入验证码", 122, 201));
  UI_WIDGET(ccui_btn_verify, ccui_win, nineSlice("sdk_btn_verify.png", {10, 10, 1, 1}, 141, 55).at(367, 201));
  UI_WIDGET(ccui_label_verify, ccui_win, label("获取验证码", 20, login::getCodeYellow).at(366, 203));
  UI_WIDGET(ccui_bg_pwd_input, ccui_win, nineSlice(login::input, 340, 55).at(270, 134));  // the new password's frame
  UI_WIDGET(ccui_input_password, ccui_win, login::placeholder("请输入8-16密码，区分大小写", 114, 134));
  UI_WIDGET(ccui_btn_close, ccui_win, image(login::close).at(505, 340));
};

}  // namespace ccs_ui
