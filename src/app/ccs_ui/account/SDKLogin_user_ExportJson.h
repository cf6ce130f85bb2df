#pragma once

#include "ccs_ui/designs/login_parts.h"

namespace ccs_ui {

/// The user centre: the head picture, the player id and "切换账号" down the left, under a red strip that asks the player to bind
/// the account. The owner puts the bound-phone row into the free part right of the left column.
class SDKLogin_user_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_win, panel(534, 374));
  UI_COLOUR_LAYER(ccui_win);
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(login::background, 534, 374).at(267, 187));
  UI_WIDGET(ccui_btn_switch_bg, ccui_win, nineSlice(login::input, 130, 49).at(90, 55));
  UI_WIDGET(ccui_btn_switch_label, ccui_win, label("切换账号", 18, colour::black).at(90, 55));
  UI_WIDGET(ccui_btn_login_bg, ccui_win, image("sdk_bg_head.png").at(89, 209));  // the head picture
  UI_WIDGET(ccui_btn_close, ccui_win, image(login::close).at(502, 346));
  UI_WIDGET(ccui_title, ccui_win, login::title("用户中心", 267, 346));
  UI_WIDGET(ccui_label_id, ccui_win, label("玩家ID", 18, {121, 118, 118}).at(87, 124));
  UI_WIDGET(ccui_txt_id, ccui_win, label("8888888888", 16, {134, 131, 131}).at(87, 95));

  UI_WIDGET(ccui_bg_warning, ccui_win, panel(534, 50).at(0, 280));
  UI_TINTED_LAYER(ccui_bg_warning, {255, 41, 49}, 255);
  UI_WIDGET(ccui_txt_warning, ccui_bg_warning, label("建议尽快绑定账号，以防数据丢失", 18, colour::white).at(19, 26, anchor::left));
};

}  // namespace ccs_ui
