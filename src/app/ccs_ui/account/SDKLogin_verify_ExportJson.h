#pragma once

#include "ccs_ui/designs/login_parts.h"

namespace ccs_ui {

/// The dialog "手机验证中" that takes the code of a text message, one character a box, shows the seconds left and a result line,
/// and offers to log in with a password instead. Each character stands a little left of its box's centre.
class SDKLogin_verify_ExportJson final : public EagerLayout {
  static constexpr ImageDesign box(float x) { return nineSlice(login::input, 68, 68).at(x, 214); }

 public:
  UI_TOP(ccui_win, panel(534, 374));
  UI_COLOUR_LAYER(ccui_win);
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(login::background, 534, 374).at(270, 181));  // overhangs the right and bottom edges
  UI_WIDGET(ccui_label_title, ccui_win, login::title("手机验证中", 270, 339));
  UI_WIDGET(ccui_label_verify, ccui_win, label("请输入短信中包含的验证码 60s", 12, login::placeholderGrey).at(270, 306));
  UI_WIDGET(ccui_label_result, ccui_win, label("", 18, login::placeholderGrey).at(270, 280));
  UI_WIDGET(ccui_btn_back, ccui_win, image(login::back).at(31, 340));
  UI_WIDGET(ccui_btn_login_bg, ccui_win, nineSlice(login::input, 340, 64).at(270, 112));
  UI_WIDGET(ccui_btn_login_label, ccui_win, label("使用密码登录", 24, colour::black).at(270, 112));

  UI_WIDGET(ccui_bg_input_1, ccui_win, box(144));
  UI_WIDGET(ccui_bg_input_2, ccui_win, box(228));
  UI_WIDGET(ccui_bg_input_3, ccui_win, box(313));
  UI_WIDGET(ccui_bg_input_4, ccui_win, box(398));
  UI_WIDGET(ccui_txt_pwd_1, ccui_win, login::codeCharacter(141, 214));
  UI_WIDGET(ccui_txt_pwd_2, ccui_win, login::codeCharacter(227, 214));
  UI_WIDGET(ccui_txt_pwd_3, ccui_win, login::codeCharacter(309, 214));
  UI_WIDGET(ccui_txt_pwd_4, ccui_win, login::codeCharacter(396, 214));
};

}  // namespace ccs_ui
