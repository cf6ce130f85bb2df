#pragma once

#include "ccs_ui/designs/login_parts.h"

namespace ccs_ui {

/// The dialog "绑定手机" that shows the bound number in large type under a phone picture and offers "更换手机号".
class SDKLogin_phone_change_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_win, panel(534, 374));
  UI_COLOUR_LAYER(ccui_win);
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(login::background, 534, 374).at(267, 187));
  UI_WIDGET(ccui_title, ccui_win, login::title("绑定手机", 267, 346));
  UI_WIDGET(ccui_btn_change_bg, ccui_win, nineSlice(login::green, 300, 60).at(267, 82));
  UI_WIDGET(ccui_btn_change_label, ccui_win, label("更换手机号", 20, {255, 252, 252}).at(267, 82));
  UI_WIDGET(ccui_img_phone, ccui_win, image("sdk_big_phone.png").at(267, 229));
  UI_WIDGET(ccui_btn_close, ccui_win, image(login::close).at(502, 344));
  UI_WIDGET(ccui_txt_phone, ccui_win, label("133****3333", 36, colour::black).at(267, 151));
  UI_WIDGET(ccui_label_tips, ccui_win, label("仅支持更换未曾绑定的手机号码", 16, {134, 131, 131}).at(267, 25));
  UI_WIDGET(ccui_btn_back, ccui_win, image(login::back).at(36, 339));
};

}  // namespace ccs_ui
