#pragma once

#include "ccs_ui/designs/login_parts.h"

namespace ccs_ui {

/// A saved phone account without a background, with a delete button over its down arrow: the masked number over the last login
/// time and a hidden badge for the account used last.
class SDKLogin_item_switch_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_win, panel(440, 86));
  UI_COLOUR_LAYER(ccui_win);
  UI_WIDGET(ccui_icon_user, ccui_win, image("sdk_icon_phone.png").at(54, 41));
  UI_WIDGET(ccui_label_phone, ccui_win, label("133****3333", 20, login::placeholderGrey).at(99, 55, anchor::left));
  UI_WIDGET(ccui_label_time, ccui_win, label("上次登陆 刚刚", 16, {143, 143, 143}).at(99, 27, anchor::left));
  UI_WIDGET(ccui_bg_recent, ccui_win, image("sdk_btn_recent.png").at(326, 41).hidden());
  UI_WIDGET(ccui_label_recent, ccui_bg_recent, label("最近使用", 15, colour::white).at(46.5, 13));
  UI_WIDGET(ccui_icon_down, ccui_win, image(login::back).rotated(-90).at(401, 40));  // the back arrow, turned to point down
  UI_WIDGET(ccui_btn_delete, ccui_win, image(login::close).rotated(-90).at(401, 40));
};

}  // namespace ccs_ui
