/*
 * Builds a fixed tree in which the root holds one window panel and that panel is the parent of
 * everything else. The offices run in three parallel series, a picture, a name label and a button,
 * tied together by the number in the member names. Moving an office therefore means moving one
 * entry in each series.
 */
#pragma once

#include "ccs_ui/designs/war_parts.h"

namespace ccs_ui {

/// The contest page of the cross-server imperial city war, for its body's page area: the five offices over a background picture,
/// the time of the contest and the way to its battlefield.
class huangChengZhanWin_show_ExportJson final : public EagerLayout {
  static constexpr ImageDesign office(Literal frame, float x, float y) { return image(frame).at(x, y); }
  // One picture fills all three slots of the look, so the button shows no other picture when its
  // state changes.
  static constexpr AppButtonDesign claimOffice(float x, float y) {
    return appButton({"huangChengZhanWin_word10.png", "huangChengZhanWin_word10.png", "huangChengZhanWin_word10.png"}).at(x, y);
  }

 public:
  UI_TOP(ccui_root, panel(888, 460));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(888, 460));
  UI_WIDGET(ccui_bg2, ccui_win, image(frame::placeholder).at(445, 253));
  UI_WIDGET(ccui_Label_time, ccui_win, label("20:00", 18, colour::pureGreen).at(385, 82, anchor::left));
  // Starts hidden, so nothing put in it shows until the owner makes it visible. It spans x 34 to
  // 864 and y 64 to 454, inside the 888 by 460 page.
  UI_WIDGET(ccui_roleLay, ccui_win, panel(830, 390).at(34, 64).hidden());

  // Office 1 is in the middle at height 429, 2 and 3 flank it at 364, and 4 and 5 are outermost at
  // 308.
  UI_WIDGET(ccui_name01Pic, ccui_win, office("huangChengZhanWin_word4.png", 447, 429));
  UI_WIDGET(ccui_name02Pic, ccui_win, office("huangChengZhanWin_word5.png", 277, 364));
  UI_WIDGET(ccui_name03Pic, ccui_win, office("huangChengZhanWin_word6.png", 610, 364));
  UI_WIDGET(ccui_name04Pic, ccui_win, office("huangChengZhanWin_word6.png", 160, 308));
  UI_WIDGET(ccui_name05Pic, ccui_win, office("huangChengZhanWin_word6.png", 752, 308));
  UI_WIDGET(ccui_nameLab1, ccui_win, war::officeHolder(447, 399));
  UI_WIDGET(ccui_nameLab2, ccui_win, war::officeHolder(277, 337));
  UI_WIDGET(ccui_nameLab3, ccui_win, war::officeHolder(610, 338));
  UI_WIDGET(ccui_nameLab4, ccui_win, war::officeHolder(160, 280));
  UI_WIDGET(ccui_nameLab5, ccui_win, war::officeHolder(752, 283));
  UI_WIDGET(ccui_gravek_bt1, ccui_win, claimOffice(445, 246));
  UI_WIDGET(ccui_gravek_bt2, ccui_win, claimOffice(275, 222));
  UI_WIDGET(ccui_gravek_bt3, ccui_win, claimOffice(610, 222));
  UI_WIDGET(ccui_gravek_bt4, ccui_win, claimOffice(156, 164));
  UI_WIDGET(ccui_gravek_bt5, ccui_win, claimOffice(755, 164));

  UI_WIDGET(ccui_Btn_entergrk, ccui_win, appButton({"huangChengZhanWin_btn1.png"}, "前往争霸战场", 22, colour::captionIvory).at(447, 28));
  UI_WIDGET(ccui_Image_26, ccui_win, image("huangChengZhanWin_step1.png").at(456, 111));
};

}  // namespace ccs_ui
