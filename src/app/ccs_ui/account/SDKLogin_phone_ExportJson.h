#pragma once

#include "ccs_ui/designs/login_parts.h"

namespace ccs_ui {

/// The login dialog that asks for a mobile number and goes on with "下一步"; under a dotted separator it offers the user-name
/// login and the guest entry. Its controls are pictures, and the owner lays its own input over the number's frame.
class SDKLogin_phone_ExportJson final : public EagerLayout {
  static constexpr Colour grey{134, 133, 133};

 public:
  UI_TOP(ccui_win, panel(534, 374));
  UI_COLOUR_LAYER(ccui_win);
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(login::background, 534, 374).at(267, 187));
  UI_WIDGET(ccui_bg_input, ccui_win, nineSlice(login::input, 340, 64).at(267, 258));
  UI_WIDGET(ccui_btn_next_bg, ccui_win, nineSlice(login::green, 340, 64).at(267, 180));
  UI_WIDGET(ccui_btn_next_label, ccui_win, label("下一步", 20, colour::white).at(267, 180));
  UI_WIDGET(ccui_label_area, ccui_win, label("+86", 20, colour::black).at(135, 255));
  UI_WIDGET(ccui_label_phone, ccui_win, label("请输入手机号码", 20, login::placeholderGrey).at(165, 256, anchor::left));
  UI_WIDGET(ccui_btn_close, ccui_win, image(login::close).at(501, 339));

  UI_WIDGET(ccui_btn_user, ccui_win, image("sdk_btn_user.png").at(375, 62));
  UI_WIDGET(ccui_btn_user_label, ccui_btn_user, label("用户名", 16, grey).at(47, 20, anchor::left));
  UI_WIDGET(ccui_btn_guess, ccui_win, image("sdk_btn_guess.png").at(160, 62));
  UI_WIDGET(ccui_btn_guess_label, ccui_btn_guess, label("游客进入", 16, grey).at(46, 21, anchor::left));
  UI_WIDGET(ccui_label_other, ccui_win,
            label("..................................其他方式登录..................................", 16, grey).at(267, 118));
  UI_WIDGET(ccui_btn_back, ccui_win, image(login::back).at(31, 340));
};

}  // namespace ccs_ui
