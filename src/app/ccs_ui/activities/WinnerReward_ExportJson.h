#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The winner-is-king result over the screen: one sentence with the player's place in an area of its own, that the rewards come by
/// mail, and the rewards below it. The background picture is the owner's.
class WinnerReward_ExportJson final : public EagerLayout {
  static constexpr LabelDesign words(Literal text, float x) { return label(text, 20, colour::tipText).at(x, 330); }

 public:
  UI_TOP(ccui_root, panel(960, 640));
  UI_WIDGET(ccui_win, ccui_root, panel(960, 640));
  UI_WIDGET(ccui_mianBg, ccui_win, emptyImage().at(480, 320));
  UI_WIDGET(ccui_Label_19, ccui_win, label("胜者为王", 26, {255, 204, 0}).at(300, 330));
  UI_WIDGET(ccui_Label_19_0, ccui_win, words("奖励将通过邮件发放", 594));
  UI_WIDGET(ccui_rankLabel, ccui_win, label("1", 26, colour::greenValue).at(422, 330).hidden());  // over the place area
  UI_WIDGET(ccui_closeBtn, ccui_win, pushButton(look::darkClose).at(800, 470));
  UI_WIDGET(ccui_Label_19_1, ccui_win, words("第", 370));
  UI_WIDGET(ccui_Label_19_1_2, ccui_win, words("。", 694));
  UI_WIDGET(ccui_Image_24, ccui_win, image("com_rewardWord1.png").at(480, 430));
  UI_WIDGET(ccui_Label_19_1_0, ccui_win, words("名，", 482));
  UI_WIDGET(ccui_rankLayer, ccui_win, panel(80, 80).at(382, 290));
  UI_WIDGET(ccui_rewardLayer, ccui_win, panel(400, 90).at(280, 180));
};

}  // namespace ccs_ui
