#pragma once

#include "ccs_ui/designs/login_parts.h"

namespace ccs_ui {

/// The real-name verification "实名认证": the rules of play time for minors, the legal name and the identity card number, a note
/// on privacy and "前 往 认 证". The owner lays its own inputs over the two frames.
class SDKLogin_identity_ExportJson final : public EagerLayout {
  static constexpr Colour caption{8, 8, 8};

 public:
  UI_TOP(ccui_win, panel(534, 374));
  UI_COLOUR_LAYER(ccui_win);
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(login::background, 534, 374).at(267, 187));
  UI_WIDGET(ccui_label_content, ccui_win,
            label("为预防青少年过度游戏，我们将根据身份证信息来提供未成年人合理的游戏时间。"
                  "法定节假日每日累计不超过3小时，其他时间每日累计不超过1.5小时。"
                  "且每日22时至次日8小时，不会为未成年人提供游戏服务。"
                  "另游客账号模式下，游戏时间每15天累计不超过1小时。",
                  15, {3, 3, 3})
                .wrapped(450, 96)
                .at(42, 310, anchor::topLeft));
  UI_WIDGET(ccui_bg_name, ccui_win, nineSlice(login::input, 300, 34).at(329, 187));
  UI_WIDGET(ccui_btn_next_bg, ccui_win, nineSlice(login::green, 150, 40).at(267, 44));
  UI_WIDGET(ccui_btn_next_label, ccui_win, label("前 往 认 证", 18, colour::white).at(267, 43));
  UI_WIDGET(ccui_txt_name, ccui_win, label("请输入真实姓名", 17, login::placeholderGrey).at(191, 187, anchor::left));
  UI_WIDGET(ccui_btn_close, ccui_win, image(login::close).at(498, 342));
  UI_WIDGET(ccui_label_proto, ccui_win,
            label("您的身份证信息仅用于实名注册，我们不会将您的信息用于其他场景", 14, {181, 103, 16}).at(267, 97));
  UI_WIDGET(ccui_label_other, ccui_win, login::title("实名认证", 267, 342));  // the title
  UI_WIDGET(ccui_label_name, ccui_win, label("真实姓名：", 17, caption).at(110, 187));
  UI_WIDGET(ccui_label_identity, ccui_win, label("身份证号码：", 17, caption).at(112, 140));
  UI_WIDGET(ccui_bg_identity, ccui_win, nineSlice(login::input, 300, 34).at(330, 140));
  UI_WIDGET(ccui_txt_identity, ccui_win, label("请输入身份证号码", 17, login::placeholderGrey).at(192, 140, anchor::left));
};

}  // namespace ccs_ui
