/*
 * Builds a 900 by 530 page from constexpr design values, each tied by a macro to a widget name and
 * a parent. The four opponent slots draw their contents from the same helpers, so a slot's x alone
 * decides where its whole group stands. The names and numbers are samples, and an unfilled slot
 * reads as vacant until the owner writes an opponent into it. Parents are named above their
 * children throughout, and new widgets should keep that order.
 */
#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The arena's challenge page: the player's own rank, four opponent slots side by side, the refresh button with its gold-coin cost
/// and the challenges left. It fills the arena window's page holder.
class arenaWin_challenge_ExportJson final : public AnnotatedLayout {
  static constexpr Colour yellow{255, 220, 0};

  // The markers are children of the page and not of the slots, so hiding or moving a slot leaves
  // its marker as it was; the owner switches the two separately.
  static constexpr ImageDesign marker(float x, float y) { return image("areaWin_empty.png").at(x, y).hidden(); }

  // An opponent slot; its widgets stand at the same places in every slot.
  static constexpr PanelDesign slot(float x) { return panel(190, 300).at(x, 116); }
  // Anchored at its middle, so (110, 204) is the centre of the holder and not its lower left
  // corner, from which the slot panel itself is placed.
  static constexpr PanelDesign modelHolder() { return panel(50, 50).at(110, 204, anchor::centre); }
  static constexpr ImageDesign slotTitleBar() { return nineSlice(frame::sectionBar, 150, 60).at(111, 96); }
  static constexpr ImageDesign rankFrame() { return image("areaWin_bg9.png").at(31, 96); }
  static constexpr LabelDesign rankNumber() { return label("无", 14, colour::pureYellow).at(28, 94); }
  static constexpr ImageDesign wordImage() { return image("arenaWin_word5.png").at(82, 110); }
  // Level and name start on the same line, at x 63 and 61, so a level that is shown while the name
  // stays in place prints over it.
  static constexpr LabelDesign level() { return label("LV95", 14, {255, 255, 139}).at(63, 83, anchor::left).hidden(); }
  static constexpr LabelDesign name() { return label("虚位以待", 14, colour::white).at(61, 83, anchor::left); }
  // Places count from the slot's corner: in the first slot the button's middle falls at 28 + 93 =
  // 121 and 116 + 32 = 148 on the page, right by the dividing line at 153.
  static constexpr PushButtonDesign fightButton() { return pushButton(look::standard, "挑战").at(93, 32); }

 public:
  UI_TOP(ccui_root, panel(900, 530));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(900, 530));
  UI_WIDGET(ccui_left, ccui_win, looseImage("ui/arena/areaWin_bg8.png").at(451, 320));

  // One marker over each slot, though they hang on the page
  UI_WIDGET(ccui_empty1, ccui_win, marker(102, 386));
  UI_WIDGET(ccui_empty2, ccui_win, marker(300, 348));
  UI_WIDGET(ccui_empty3, ccui_win, marker(518, 384));
  UI_WIDGET(ccui_empty4, ccui_win, marker(729, 348));

  // The own rank, with the zone over it for the owner to show
  UI_WIDGET(ccui_left_0, ccui_win, nineSlice(frame::sectionBar, 200, 60).at(116, 493));
  // The zone's line is only 9 units above the rank's, less than the height of either text, so the
  // rank has to move down when the zone is shown.
  UI_WIDGET(ccui_Label_9, ccui_win, label("竞技赛区：", 14, colour::ruleHeading).at(22, 511, anchor::left).hidden());
  UI_WIDGET(ccui_team, ccui_win, label("一区（0-3转）", 14, colour::white).at(92, 511, anchor::left).hidden());
  UI_WIDGET(ccui_Label_9_0, ccui_win, label("我的排名：", 18, colour::ruleHeading).at(21, 502, anchor::left));
  UI_WIDGET(ccui_rank, ccui_win, label("第10名", 18, colour::white).at(108, 502, anchor::left));

  // The foot: refresh, its cost and the challenges left
  UI_WIDGET(ccui_line, ccui_win, stretched(frame::line, 880, 2).at(451, 153));
  UI_WIDGET(ccui_changeBtn, ccui_win, pushButton(look::second, "换一批").at(448, 73));
  UI_WIDGET(ccui_Label_24, ccui_win, label("剩余挑战次数：", 20, yellow).at(377, 25, anchor::left));
  // Grows to the right from 516 and has 46 units before the tip at 562, enough for a count such as
  // 0/3 but not for a much longer one.
  UI_WIDGET(ccui_number, ccui_win, label("0/3", 20, {255, 255, 254}).at(516, 25, anchor::left));
  // Nine Chinese characters and a digit at size 16 take about 152 units, which ends near 895 of
  // the page's 900; a longer text would run off the edge.
  UI_WIDGET(ccui_Label_27, ccui_win, label("每日0点重置挑战次数", 16, colour::body).at(743, 14, anchor::left));
  UI_WIDGET(ccui_tips, ccui_win, label("20:00后获得一个", 14, colour::white).at(562, 25, anchor::left));
  // One picture serves all three frames, so the button gives no change of picture when pressed or
  // disabled.
  UI_WIDGET(ccui_whyBtn, ccui_win, pushButton({"areaWin_btn1.png", "areaWin_btn1.png", "areaWin_btn1.png"}).at(856, 34).hidden());
  UI_WIDGET(ccui_tips_0, ccui_win, label("消耗金币：", 18, yellow).at(194, 73, anchor::left));
  UI_WIDGET(ccui_Image_21, ccui_win, image(frame::goldCoin).at(296, 73));
  UI_WIDGET(ccui_coinNum, ccui_win, label("10000", 18, colour::white).at(313, 73, anchor::left));

  // Slots are 190 wide and 220 apart, which leaves gaps of 30; the last one runs from 688 to 878,
  // so a fifth would not fit.
  UI_WIDGET(ccui_Layer1, ccui_win, slot(28));
  UI_WIDGET(ccui_model1, ccui_Layer1, modelHolder());
  // This name comes back in each slot, and a class can declare a member name only once: the first
  // three go through UI_SHADOWED and the fourth takes UI_WIDGET. Code that needs one slot's bar
  // cannot tell them apart by this name.
  UI_SHADOWED(ccui_Image_26, ccui_Layer1, slotTitleBar());
  UI_WIDGET(ccui_frame1, ccui_Layer1, rankFrame());
  UI_WIDGET(ccui_rankNum1, ccui_Layer1, rankNumber());
  UI_WIDGET(ccui_battlePos1, ccui_Layer1, wordImage());
  UI_WIDGET(ccui_lv1, ccui_Layer1, level());
  UI_WIDGET(ccui_name1, ccui_Layer1, name());
  UI_WIDGET(ccui_fightBtn1, ccui_Layer1, fightButton());

  UI_WIDGET(ccui_Layer2, ccui_win, slot(248));
  UI_WIDGET(ccui_model2, ccui_Layer2, modelHolder());
  UI_SHADOWED(ccui_Image_26, ccui_Layer2, slotTitleBar());
  UI_WIDGET(ccui_frame2, ccui_Layer2, rankFrame());
  UI_WIDGET(ccui_rankNum2, ccui_Layer2, rankNumber());
  UI_WIDGET(ccui_battlePos2, ccui_Layer2, wordImage());
  UI_WIDGET(ccui_lv2, ccui_Layer2, level());
  UI_WIDGET(ccui_name2, ccui_Layer2, name());
  UI_WIDGET(ccui_fightBtn2, ccui_Layer2, fightButton());

  UI_WIDGET(ccui_Layer3, ccui_win, slot(468));
  UI_WIDGET(ccui_model3, ccui_Layer3, modelHolder());
  UI_SHADOWED(ccui_Image_26, ccui_Layer3, slotTitleBar());
  UI_WIDGET(ccui_frame3, ccui_Layer3, rankFrame());
  UI_WIDGET(ccui_rankNum3, ccui_Layer3, rankNumber());
  UI_WIDGET(ccui_battlePos3, ccui_Layer3, wordImage());
  UI_WIDGET(ccui_lv3, ccui_Layer3, level());
  UI_WIDGET(ccui_name3, ccui_Layer3, name());
  UI_WIDGET(ccui_fightBtn3, ccui_Layer3, fightButton());

  UI_WIDGET(ccui_Layer4, ccui_win, slot(688));
  UI_WIDGET(ccui_model4, ccui_Layer4, modelHolder());
  UI_WIDGET(ccui_Image_26, ccui_Layer4, slotTitleBar());
  UI_WIDGET(ccui_frame4, ccui_Layer4, rankFrame());
  UI_WIDGET(ccui_rankNum4, ccui_Layer4, rankNumber());
  UI_WIDGET(ccui_battlePos4, ccui_Layer4, wordImage());
  UI_WIDGET(ccui_lv4, ccui_Layer4, level());
  UI_WIDGET(ccui_name4, ccui_Layer4, name());
  UI_WIDGET(ccui_fightBtn4, ccui_Layer4, fightButton());

  UI_WIDGET(ccui_battle, ccui_win, image("arenaWin_word4.png").at(255, 502));
};

}  // namespace ccs_ui
