#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The arena's rules, numbered lines on the left, beside a holder for the reward tier list on the right. It fills the arena
/// window's page holder.
class arenaWin_rule_ExportJson final : public AnnotatedLayout {
  static constexpr ImageDesign half(float x) { return nineSlice(frame::innerPanel, 428, 465).at(x, 251); }
  static constexpr ImageDesign titleBar(float width, float x) { return stretched(frame::sectionBar.name, width, 30).at(x, 501); }
  /// One line of a rule, hung from its top-left corner.
  static constexpr LabelDesign line(Literal text, float x, float y) { return label(text, 18, colour::white).at(x, y, anchor::topLeft); }

 public:
  UI_TOP(ccui_root, panel(900, 530));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(900, 530));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(frame::windowPanel, 890, 520).at(450, 265));
  UI_WIDGET(ccui_titlebg, ccui_win, titleBar(430, 232));
  UI_WIDGET(ccui_Image_16, ccui_win, half(230));
  UI_WIDGET(ccui_titlebg_0, ccui_win, titleBar(440, 662));
  UI_WIDGET(ccui_titlebg_0_1, ccui_win, image("arenaWin_word1.png").at(662, 501));
  UI_WIDGET(ccui_Image_16_0, ccui_win, half(670));
  UI_WIDGET(ccui_Image_57, ccui_win, image("arenaWin_word6.png").at(232, 501));
  UI_WIDGET(ccui_Layer, ccui_win, panel(416, 454).at(463, 25));

  UI_WIDGET(ccui_Label_5_0_0_0, ccui_win, line("（1）竞技场系统1转76级开始，本服玩家达到等级", 24, 475));
  UI_WIDGET(ccui_Label_5_0_0_1, ccui_win, line("后可参与，同时每日可在竞技场进行膜拜获得奖励；", 24, 452));
  UI_WIDGET(ccui_Label_5_0, ccui_win, line("（2）随着合服次数的增加，在1次和2次合服后，", 22, 401));
  UI_WIDGET(ccui_Label_5_0_2, ccui_win, line("奖励都会有提升；", 20, 378));
  UI_WIDGET(ccui_Label_5_0_1, ccui_win, line("（3）每个玩家每天有3次的免费挑战机会，每日0点", 20, 329));
  UI_WIDGET(ccui_Label_5_0_1_0, ccui_win, line("重置。每次挑战无论成功失败都有奖励。", 20, 306));
  UI_WIDGET(ccui_Label_5_0_1_1, ccui_win, line("（4）每天晚上10点会结算排名，奖励通过邮件发送。", 20, 255));
  UI_WIDGET(ccui_Label_5_0_1_1_2, ccui_win, line("（5）每天晚上10点会结算排名，奖励通过邮件发送。", 20, 185).hidden());
};

}  // namespace ccs_ui
