#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The phone bound to the account, one line for the user centre: the caption, the masked number, a warning icon and an arrow. It
/// has no background of its own.
class SDKLogin_item_user_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_win, panel(370, 60));
  UI_COLOUR_LAYER(ccui_win);
  UI_WIDGET(ccui_icon_user, ccui_win, image("sdk_icon_phone.png").scaled(0.7).at(39, 30));
  UI_WIDGET(ccui_label_phone, ccui_win, label("手机号", 18, colour::black).at(75, 30, anchor::left));
  UI_WIDGET(ccui_txt_phone, ccui_win, label("133****3333", 16, {211, 210, 210}).at(220, 29, anchor::left));
  UI_WIDGET(ccui_icon_down, ccui_win, image("sdk_img_arrow.png").rotated(180).at(345, 31));
  UI_WIDGET(ccui_icon_warning, ccui_win, image("sdk_red_warning.png").at(296, 30));
};

}  // namespace ccs_ui
