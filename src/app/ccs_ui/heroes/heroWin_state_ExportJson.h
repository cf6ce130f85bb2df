/*
 * Repeats one card three times from shared designs, with small shifts of the holders and add
 * signs. No widget starts hidden, so a card shows its battle mark, both button pictures and its
 * add sign at once until the owner hides those that do not apply.
 */
#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The heroes side by side as three cards, each with two empty holders, a career picture, a battle mark, two button pictures one
/// over the other and an add sign. A pop-up by itself; the close button stands past its right edge.
class heroWin_state_ExportJson final : public EagerLayout {
  // 233 wide at a step of 235, the cards leave 2 points between them: the first ends at 235, the
  // second starts at 237, and the third ends at 705 of the 710.
  static constexpr PanelDesign card(float x) { return panel(233, 216).at(x, 0); }
  static constexpr ImageDesign ground() { return image("heroWin_state1.png").at(118, 111); }
  // The centre anchor makes x and y the holder's middle; without one a panel is placed by its
  // lower left corner.
  static constexpr PanelDesign inner() { return panel(50, 50).at(119, 160, anchor::centre); }
  static constexpr ImageDesign firstButton() { return image("heroWin_state_btn3.png").at(116, 33); }
  // At the very point of the first, so the first comes into view only when this one is hidden.
  static constexpr ImageDesign secondButton() { return image("heroWin_state_btn1.png").at(116, 33); }  // over the first
  static constexpr ImageDesign battleMark() { return image("heroWin_state_battle.png").at(82, 82); }
  static constexpr PanelDesign hpHolder(float x, float y) { return panel(80, 80).at(x, y, anchor::centre); }
  static constexpr ImageDesign career(Literal sample) { return image(sample).at(117, 111); }
  static constexpr ImageDesign addSign(float x) { return image("heroWin_add.png").at(x, 157); }

 public:
  UI_TOP(ccui_root, panel(710, 220));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(710, 220));
  UI_WIDGET(ccui_node, ccui_win, panel(200, 200));

  UI_WIDGET(ccui_node1, ccui_win, card(2));
  UI_WIDGET(ccui_bg1, ccui_node1, ground());
  UI_WIDGET(ccui_Layer1, ccui_node1, inner());
  // In the button names the first digit is the button and the second the card: `ccui_btn2_1` is
  // the second button of card 1.
  UI_WIDGET(ccui_btn1_1, ccui_node1, firstButton());
  UI_WIDGET(ccui_btn2_1, ccui_node1, secondButton());
  UI_WIDGET(ccui_battle1, ccui_node1, battleMark());
  UI_WIDGET(ccui_hpNode1, ccui_node1, hpHolder(119, 158));
  UI_WIDGET(ccui_career1, ccui_node1, career("heroWin_state1000.png"));
  UI_WIDGET(ccui_addImg1, ccui_node1, addSign(119));

  UI_WIDGET(ccui_node2, ccui_win, card(237));
  UI_WIDGET(ccui_bg2, ccui_node2, ground());
  UI_WIDGET(ccui_Layer2, ccui_node2, inner());
  UI_WIDGET(ccui_btn1_2, ccui_node2, firstButton());
  UI_WIDGET(ccui_btn2_2, ccui_node2, secondButton());
  UI_WIDGET(ccui_battle2, ccui_node2, battleMark());
  UI_WIDGET(ccui_hpNode2, ccui_node2, hpHolder(118, 157));
  UI_WIDGET(ccui_career2, ccui_node2, career("heroWin_state2000.png"));
  UI_WIDGET(ccui_addImg2, ccui_node2, addSign(117));

  UI_WIDGET(ccui_node3, ccui_win, card(472));
  UI_WIDGET(ccui_bg3, ccui_node3, ground());
  UI_WIDGET(ccui_Layer3, ccui_node3, inner());
  UI_WIDGET(ccui_btn1_3, ccui_node3, firstButton());
  UI_WIDGET(ccui_btn2_3, ccui_node3, secondButton());
  UI_WIDGET(ccui_battle3, ccui_node3, battleMark());
  UI_WIDGET(ccui_hpNode3, ccui_node3, hpHolder(119, 158));
  // The same sample as on the second card, so the picture says nothing about the third hero until
  // it is set.
  UI_WIDGET(ccui_career3, ccui_node3, career("heroWin_state2000.png"));
  UI_WIDGET(ccui_addImg3, ccui_node3, addSign(117));

  // Centred 21 points past the 710-wide root, so a holder that clips to the root would cut it.
  UI_WIDGET(ccui_closeBtn, ccui_win, appButton({"com_closeBtn2.png", "com_closeBtn2.png", "com_closeBtn2.png"}).at(731, 196));
};

}  // namespace ccs_ui
