#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The outcome of the dragon-slaying event over the screen: a banner line, the damage ranking on the left, the player's own rank
/// and damage on the right, and the rewards at the foot.
class DragonReward_ExportJson final : public EagerLayout {
  static constexpr LabelDesign banner(Literal words, float x, Colour colour) { return label(words, 20, colour).at(x, 470); }
  static constexpr LabelDesign result(Literal words, float x, float y, Colour colour) { return label(words, 18, colour).at(x, y); }

 public:
  UI_TOP(ccui_root, panel(960, 640));
  UI_WIDGET(ccui_win, ccui_root, panel(960, 640));
  UI_WIDGET(ccui_mianBg, ccui_win, image("com_rewardBg.png").at(480, 320));
  UI_WIDGET(ccui_mianBg2, ccui_win, image("com_rewardRankBg.png").at(480, 300));
  UI_WIDGET(ccui_closeBtn, ccui_win, pushButton({"com_closeBtn2.png"}).at(838, 508));

  UI_WIDGET(ccui_Label_19_1, ccui_win, banner("成功打开了", 210, colour::beigeText));
  UI_WIDGET(ccui_Label_19_2, ccui_win, banner("神龙帝国", 300, colour::greenValue));
  UI_WIDGET(ccui_Label_19_3, ccui_win, banner("的宝库，所有玩家将获得", 450, colour::beigeText));
  UI_WIDGET(ccui_Label_19_4, ccui_win, banner("神秘宝物", 600, {237, 93, 254}));
  UI_WIDGET(ccui_Label_19_5, ccui_win, banner("，通过邮件领取！", 720, colour::beigeText));

  // The player's result, in two lines
  UI_WIDGET(ccui_Label_54, ccui_win, result("您的伤害排名为", 522, 362, colour::beigeText).wrapped(233, 59).anchored(anchor::topLeft));
  UI_WIDGET(ccui_Label_54_0, ccui_win, result(" 共造成", 522, 310, colour::beigeText).anchored(anchor::left));
  UI_WIDGET(ccui_Label_54_0_1, ccui_win, result("伤害。", 664, 322, colour::beigeText).wrapped(70, 25).anchored(anchor::topLeft));
  UI_WIDGET(ccui_label_55, ccui_win, result("第", 657, 350, colour::beigeText));
  UI_WIDGET(ccui_label_55_0, ccui_win, result("名，", 728, 350, colour::beigeText));
  UI_WIDGET(ccui_damage, ccui_win, result("20000000", 622, 310, {255, 54, 0}));
  UI_WIDGET(ccui_rank, ccui_win, result("1000", 688, 350, colour::greenValue));

  UI_WIDGET(ccui_Image_7, ccui_win, image("com_rewardWord2.png").at(300, 400));
  UI_WIDGET(ccui_Image_8, ccui_win, image("com_rewardWord3.png").at(640, 400));
  UI_WIDGET(ccui_rankLayer, ccui_win, panel(300, 144).at(150, 226));
  UI_WIDGET(ccui_rewardLayer, ccui_win, panel(400, 90).at(280, 126));
};

}  // namespace ccs_ui
