#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// An opened VIP red packet, a pop-up. Its four result layers share one area and the first three start visible: the owner leaves
/// one showing.
class happyPacketWin_reward_ExportJson final : public EagerLayout {
  static constexpr PanelDesign resultLayer(float y) { return panel(270, 150).at(43, y); }
  static constexpr LabelDesign note(Literal text, float x, float y) { return label(text, 16, colour::body).at(x, y, anchor::left); }
  static constexpr LabelDesign ingotWord() { return label("元宝", 24, colour::body).at(196, 118); }
  static constexpr PanelDesign amountLayer(float height) { return panel(50, height).at(121, 119, anchor::centre); }

 public:
  UI_TOP(ccui_root, panel(354, 536));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(354, 536));
  UI_WIDGET(ccui_bg, ccui_win, image("redPacketWin_bg8.png").at(178, 288));
  UI_WIDGET(ccui_text, ccui_win, label("玩家名字的红包", 18, colour::tipText).at(178, 483));

  // The player may not claim it
  UI_WIDGET(ccui_Layer1, ccui_win, resultLayer(196));
  UI_WIDGET(ccui_tips, ccui_Layer1, label("领取条件不符", 20, {59, 216, 255}).at(137, 135));
  UI_WIDGET(ccui_vipBtn, ccui_Layer1, appButton({"redPacketWin_btn5.png", "redPacketWin_btn5.png", "redPacketWin_btn5.png"}).at(137, 96));
  UI_WIDGET(ccui_tips_0, ccui_Layer1, note("备注：", 20, 59));
  UI_WIDGET(ccui_tips_0_1, ccui_Layer1, note("VIP3可领取1份200元宝", 65, 59));
  UI_WIDGET(ccui_tips_0_1_2, ccui_Layer1, note("VIP4可领取2份200元宝", 65, 35));

  // Three results with an amount of ingots, each with a link of its own
  UI_WIDGET(ccui_Layer2, ccui_win, resultLayer(193));
  UI_WIDGET(ccui_text100, ccui_Layer2, ingotWord());
  UI_WIDGET(ccui_jumpBtn1, ccui_Layer2, appButton({"redPacketWin_word6.png", "redPacketWin_word6.png"}).at(131, 62));
  UI_WIDGET(ccui_goldLayer1, ccui_Layer2, amountLayer(30));

  UI_WIDGET(ccui_Layer3, ccui_win, resultLayer(196));
  UI_WIDGET(ccui_text200, ccui_Layer3, ingotWord());
  UI_WIDGET(ccui_jumpBtn2, ccui_Layer3, appButton({"redPacketWin_word8.png", "redPacketWin_word8.png"}).at(106, 62));
  UI_WIDGET(ccui_goldLayer2, ccui_Layer3, amountLayer(50));

  UI_WIDGET(ccui_Layer4, ccui_win, resultLayer(196).hidden());
  UI_WIDGET(ccui_text300, ccui_Layer4, ingotWord());
  UI_WIDGET(ccui_jumpBtn3, ccui_Layer4, appButton({"redPacketWin_word7.png", "redPacketWin_word7.png"}).at(134, 62));
  UI_WIDGET(ccui_goldLayer3, ccui_Layer4, amountLayer(50));

  UI_WIDGET(ccui_number, ccui_win, label("number", 18, colour::tipText).at(175, 200, anchor::left).hidden());
  UI_WIDGET(ccui_goodsLayer, ccui_win, panel(310, 170).at(23, 10));
};

}  // namespace ccs_ui
