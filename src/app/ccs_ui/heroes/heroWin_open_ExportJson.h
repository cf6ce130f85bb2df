/*
 * Builds three career columns from one set of constexpr designs, so the columns differ only in x,
 * in picture names and in what starts hidden. A part's coordinates count from its column's lower
 * left corner, and a change to a shared design moves that part in all three. Each parent is
 * declared before its children, and later siblings draw over earlier ones, so the order of the
 * declarations is part of the layout.
 */
#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// Where the player creates a hero: a column for each career, warrior, mage and Taoist, with two portraits under their choice
/// overlays, a mark by each and the created sign over them; the create button below. Fits the hero window's page area.
class heroWin_open_ExportJson final : public EagerLayout {
  // The columns stand at 4, 298 and 592, a step of 294 for a width of 300, so neighbours share 6
  // points: the first ends at 304, and the second has begun at 298.
  static constexpr PanelDesign column(float x) { return panel(300, 338).at(x, 149); }
  static constexpr ImageDesign columnGround() { return image("heroWin_open_bg2.png").at(152, 167); }
  static constexpr ImageDesign leftPortrait(Literal frame) { return image(frame).at(85, 162); }
  static constexpr ImageDesign rightPortrait(Literal frame) { return image(frame).at(218, 163); }
  static constexpr ImageDesign namePlate() { return image("heroWin_open_careerBg.png").at(153, 25); }
  static constexpr ImageDesign careerName(Literal frame) { return image(frame).at(152, 18); }
  static constexpr ImageDesign leftMark() { return image("heroWin_open_sign1.png").at(37, 281); }
  static constexpr ImageDesign rightMark() { return image("heroWin_open_sign1.png").at(270, 281); }
  static constexpr ImageDesign leftOverlay(Literal frame) { return image(frame).at(82, 163); }
  /// The column's left overlay, mirrored.
  static constexpr ImageDesign rightOverlay(Literal frame) { return image(frame).flippedX().at(218, 162); }
  // Near the middle of the column and declared last in each, so that it draws over the portraits
  // and overlays when shown.
  static constexpr ImageDesign created() { return image("heroWin_open_sign2.png").at(148, 172); }

 public:
  UI_TOP(ccui_root, panel(889, 517));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(889, 517));
  UI_WIDGET(ccui_bg2, ccui_win, image("heroWin_open_bg1.png").at(447, 258));

  // The warrior. Its marks and created sign start hidden, those of the other two shown.
  UI_WIDGET(ccui_Layer1, ccui_win, column(4));
  UI_WIDGET(ccui_choiceBg1, ccui_Layer1, columnGround());
  // In the names of portraits, marks and overlays the first digit is the column and the second the
  // side, 1 for left and 2 for right.
  UI_WIDGET(ccui_pic1_1, ccui_Layer1, leftPortrait("heroWin_open_pic10001.png"));
  UI_WIDGET(ccui_pic1_2, ccui_Layer1, rightPortrait("heroWin_open_pic10002.png"));
  UI_WIDGET(ccui_careerBg1, ccui_Layer1, namePlate());
  UI_WIDGET(ccui_career1, ccui_Layer1, careerName("heroWin_open_career1.png"));
  UI_WIDGET(ccui_sign1_1, ccui_Layer1, leftMark().hidden());
  UI_WIDGET(ccui_sign1_2, ccui_Layer1, rightMark().hidden());
  UI_WIDGET(ccui_choose1_1, ccui_Layer1, leftOverlay("heroWin_open_choose1.png"));
  UI_WIDGET(ccui_choose1_2, ccui_Layer1, rightOverlay("heroWin_open_choose1.png"));
  UI_WIDGET(ccui_finish1, ccui_Layer1, created().hidden());

  // The mage
  UI_WIDGET(ccui_Layer2, ccui_win, column(298));
  UI_WIDGET(ccui_choiceBg2, ccui_Layer2, columnGround());
  UI_WIDGET(ccui_pic2_1, ccui_Layer2, leftPortrait("heroWin_open_pic20001.png"));
  UI_WIDGET(ccui_pic2_2, ccui_Layer2, rightPortrait("heroWin_open_pic20002.png"));
  UI_WIDGET(ccui_careerBg2, ccui_Layer2, namePlate());
  UI_WIDGET(ccui_career2, ccui_Layer2, careerName("heroWin_open_career2.png"));
  UI_WIDGET(ccui_sign2_1, ccui_Layer2, leftMark());
  UI_WIDGET(ccui_sign2_2, ccui_Layer2, rightMark());
  UI_WIDGET(ccui_choose2_1, ccui_Layer2, leftOverlay("heroWin_open_choose2.png"));
  UI_WIDGET(ccui_choose2_2, ccui_Layer2, rightOverlay("heroWin_open_choose2.png"));
  UI_WIDGET(ccui_finish2, ccui_Layer2, created());

  // One picture serves all three states, so a change of state swaps no picture. Its x of 445 is
  // the middle of the 889-wide window.
  UI_WIDGET(ccui_creatBtn, ccui_win, appButton({"heroWin_open_btn1.png", "heroWin_open_btn1.png", "heroWin_open_btn1.png"}).at(445, 51));

  // The Taoist
  UI_WIDGET(ccui_Layer3, ccui_win, column(592));
  UI_WIDGET(ccui_choiceBg3, ccui_Layer3, columnGround());
  UI_WIDGET(ccui_pic3_1, ccui_Layer3, leftPortrait("heroWin_open_pic30001.png"));
  UI_WIDGET(ccui_pic3_2, ccui_Layer3, rightPortrait("heroWin_open_pic30002.png"));
  UI_WIDGET(ccui_careerBg3, ccui_Layer3, namePlate());
  UI_WIDGET(ccui_career3, ccui_Layer3, careerName("heroWin_open_career3.png"));
  UI_WIDGET(ccui_sign3_1, ccui_Layer3, leftMark());
  UI_WIDGET(ccui_sign3_2, ccui_Layer3, rightMark());
  UI_WIDGET(ccui_choose3_1, ccui_Layer3, leftOverlay("heroWin_open_choose3.png"));
  UI_WIDGET(ccui_choose3_2, ccui_Layer3, rightOverlay("heroWin_open_choose3.png"));
  UI_WIDGET(ccui_finish3, ccui_Layer3, created());

  // Centred on 651: nine characters of 18 points take about 162, so the line runs from about 570
  // to 732. A longer text grows at both ends, and so towards the button too.
  UI_WIDGET(ccui_tipsLb, ccui_win, label("请选择要创建的英雄", 18, colour::captionYellow).at(651, 51));
};

}  // namespace ccs_ui
