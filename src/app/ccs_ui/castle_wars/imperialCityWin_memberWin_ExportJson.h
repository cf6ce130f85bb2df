#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The imperial city siege's rewards for the members, for a page layer of its body: what the winners receive and what the losing
/// guilds' players receive, each under a picture that the owner gives.
class imperialCityWin_memberWin_ExportJson final : public EagerLayout {
  static constexpr LabelDesign note(Literal text, float x) {
    return label(text, 20, colour::body).wrapped(400, 100).at(x, 141, anchor::topLeft);
  }

 public:
  UI_TOP(ccui_root, panel(860, 450));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(860, 450));
  UI_WIDGET(ccui_Image_8, ccui_win, image(frame::placeholder).at(216, 223));
  UI_WIDGET(ccui_Image_8_0, ccui_win, image(frame::placeholder).at(646, 223));
  UI_WIDGET(ccui_Label_10, ccui_win, note("  胜利后将发放限时称号“皇城勇士”并自动穿戴，同时通过邮件发送2000绑定元宝的奖励！", 19));
  UI_WIDGET(ccui_Label_10_0, ccui_win, note("失败的行会参与人员，在结束后，会通过邮件发送500绑定元宝的奖励！", 450));
};

}  // namespace ccs_ui
