/*
 * Builds the letter as a tree of public widgets: each `UI_WIDGET` line names its parent and gives
 * a design with picture or text, place and starting visibility. Parents are declared ahead of
 * their children, an order to keep when lines are moved. No click handling is set up here, so the
 * owner works on the widgets by member name.
 */
#pragma once

#include "ccs_ui/designs/arena_parts.h"

namespace ccs_ui {

/// A challenge letter that another player has sent: the challenger, the deposit, the rules of the duel and three answers.
class challengeBookWin_2_ExportJson final : public EagerLayout {
  static constexpr LabelDesign rule(Literal text, float y) { return label(text, 18, arena::letterGrey).at(64, y, anchor::left); }

 public:
  UI_TOP(ccui_root, panel(712, 480));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(712, 480));
  UI_WIDGET(ccui_bg, ccui_win, image("com_106_btn1.png").at(354, 241));
  UI_WIDGET(ccui_Image_4, ccui_win, arena::letterTitlePicture());
  UI_WIDGET(ccui_Label_6_2_5_6, ccui_win,
            label("PS：挑战书120秒内无应答，本次挑战无效。", 16, arena::letterGrey).at(49, 78, anchor::left).hidden());
  // Left to right the answers are `ccui_challengeBtn3` (180), `ccui_challengeBtn2` (354) and this
  // one (529), about 175 apart, so the numbers in the names run against the screen order.
  UI_WIDGET(ccui_challengeBtn, ccui_win, appButton(look::second137, "接受挑战").at(529, 118));
  // Shown or hidden together with `ccui_number1`: seven glyphs of size 16 take about 112 units, so
  // the caption from 461 ends near 573, where the number starts.
  UI_WIDGET(ccui_title1, ccui_win, label("今日可接次数：", 16, arena::letterGrey).at(461, 77, anchor::left).hidden());
  UI_WIDGET(ccui_number1, ccui_win, label("100", 16, colour::brightGreen).at(572, 77, anchor::left).hidden());
  UI_WIDGET(ccui_closeBtn, ccui_win, arena::letterClose());

  UI_WIDGET(ccui_name, ccui_win, label("风云天下第一", 20, colour::white).at(62, 371, anchor::left));
  UI_WIDGET(ccui_Label_6_2_0_1, ccui_win, label("需缴纳押金", 20, arena::letterGrey).at(64, 325, anchor::left));
  UI_WIDGET(ccui_Label_6_2_0_1_2, ccui_win, rule("说明：接受挑战成功，会在15秒后自动传送到指定PK地点", 273));
  UI_WIDGET(ccui_Label_6_2_0_1_2_3, ccui_win, rule("可在系统设置里设置拒绝挑战：", 189));
  UI_WIDGET(ccui_go, ccui_win, image("challengeBookWin_go.png").at(346, 189));
  UI_WIDGET(ccui_goldBg, ccui_win, image(arena::letterField).scaled(0.55, 0.7).at(227, 325));  // the owner writes the deposit on it
  UI_WIDGET(ccui_Label_6_2_0_1_3, ccui_win, label("元宝", 20, colour::pureYellow).at(291, 325, anchor::left));
  UI_WIDGET(ccui_Label_6_2_0_1_3_4, ccui_win,
            label("（获胜可获得双方押金，平局返还）", 20, colour::brightGreen).at(332, 325, anchor::left));
  UI_WIDGET(ccui_challengeBtn2, ccui_win, appButton(look::button137, "拒绝挑战").at(354, 117));
  UI_WIDGET(ccui_whyBtn, ccui_win, arena::letterHelp());
  UI_WIDGET(ccui_Label_6_2_0_1_2_0, ccui_win, rule("在限时内击杀对方次数高者获得所有元宝。", 247));
  UI_WIDGET(ccui_challengeBtn3, ccui_win, appButton(look::button137, "稍后答复").at(180, 117));
};

}  // namespace ccs_ui
