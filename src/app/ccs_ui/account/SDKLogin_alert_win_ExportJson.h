#pragma once

#include "ccs_ui/designs/login_parts.h"

namespace ccs_ui {

/// The notice of the health system that a minor cannot play from 22:00 to 8:00 and that "确    定" leaves the game. Its close
/// button is hidden, so the confirm button is its one control.
class SDKLogin_alert_win_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_win, panel(534, 374));
  UI_COLOUR_LAYER(ccui_win);
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(login::background, 534, 374).at(267, 187));
  UI_WIDGET(ccui_label_title, ccui_win, login::title("《健康系统》提示", 267, 342));
  UI_WIDGET(
      ccui_label_content, ccui_win,
      label("根据您的账号信息，您已被标识为未成年人，根据健康系统规则，您在每日22:00-次日8:00无法登录游戏，请合理安排游戏时间，劳逸结合。"
            "点击\u201d确定\u201c即可退出游戏",
            16, {3, 3, 3})
          .wrapped(450, 146)
          .at(42, 281, anchor::topLeft));
  UI_WIDGET(ccui_btn_next_bg, ccui_win, nineSlice(login::green, 150, 40).at(267, 44));
  UI_WIDGET(ccui_btn_next_label, ccui_win, label("确    定", 18, colour::white).at(267, 43));
  UI_WIDGET(ccui_btn_close, ccui_win, image(login::close).at(498, 342).hidden());
};

}  // namespace ccs_ui
