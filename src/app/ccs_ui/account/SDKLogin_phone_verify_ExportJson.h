#pragma once

#include "ccs_ui/designs/login_parts.h"

namespace ccs_ui {

/// The dialog "绑定手机" that takes the code sent to the masked number, one character a box, with "获取验证码" at the end of the
/// row and "确定" below. The fourth box stands a point higher than the others.
class SDKLogin_phone_verify_ExportJson final : public EagerLayout {
  static constexpr ImageDesign box(float x, float y) { return nineSlice(login::input, 50, 50).at(x, y); }

 public:
  UI_TOP(ccui_win, panel(534, 374));
  UI_COLOUR_LAYER(ccui_win);
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(login::background, 534, 374).at(270, 181));  // overhangs the right and bottom edges
  UI_WIDGET(ccui_label_title, ccui_win, login::title("绑定手机", 270, 339));
  UI_WIDGET(ccui_txt_tips, ccui_win, label("点击获取验证码，短信将发送至133****3333", 14, login::placeholderGrey).at(270, 305));
  UI_WIDGET(ccui_btn_back, ccui_win, image(login::back).at(31, 340));
  UI_WIDGET(ccui_btn_confirm_bg, ccui_win, nineSlice(login::green, 340, 64).at(270, 93));
  UI_WIDGET(ccui_btn_confirm_label, ccui_win, label("确定", 24, colour::white).at(270, 93));

  UI_WIDGET(ccui_bg_input_1, ccui_win, box(120, 210));
  UI_WIDGET(ccui_bg_input_2, ccui_win, box(182, 210));
  UI_WIDGET(ccui_bg_input_3, ccui_win, box(244, 210));
  UI_WIDGET(ccui_bg_input_4, ccui_win, box(306, 211));
  UI_WIDGET(ccui_txt_pwd_1, ccui_win, login::codeCharacter(120, 210));
  UI_WIDGET(ccui_txt_pwd_2, ccui_win, login::codeCharacter(182, 210));
  UI_WIDGET(ccui_txt_pwd_3, ccui_win, login::codeCharacter(244, 210));
  UI_WIDGET(ccui_txt_pwd_4, ccui_win, login::codeCharacter(306, 211));
  UI_WIDGET(ccui_btn_verify, ccui_win, nineSlice("sdk_btn_verify.png", {20, 20, 1, 1}, 120, 50).at(411, 210));
  UI_WIDGET(ccui_label_verify, ccui_win, label("获取验证码", 18, {129, 119, 253}).at(409, 210));
};

}  // namespace ccs_ui
