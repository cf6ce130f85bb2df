#pragma once

#include "ccs_ui/designs/war_parts.h"

namespace ccs_ui {

/// The body of the imperial city siege on this server: the guild that holds the city, four page buttons, the contest page with the
/// five offices built in, three empty layers for the other pages, and the siege's own controls under them. Its window, in the upper
/// left of the wide top panel, fits the activity hall's war layer.
class imperialCityWin_main_ExportJson final : public EagerLayout {
  static constexpr ImageDesign office(Literal frame, float x, float y) { return image(frame).at(x, y); }
  static constexpr AppButtonDesign claimOffice(float x, float y) {
    return appButton({"gravakWin_word9.png", "gravakWin_word10.png", "gravakWin_word9.png"}).at(x, y);
  }
  static constexpr ImageDesign marker(float x, float y) { return image("imperialCityWin_arrow.png").at(x, y).z(1).hidden(); }

 public:
  UI_TOP(ccui_root, panel(1136, 640));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(880, 520).at(0, 120).z(1));
  UI_WIDGET(ccui_bg2_0_1, ccui_win, nineSlice(frame::windowPanel, 888, 460).at(444, 231));
  UI_WIDGET(ccui_Label_1, ccui_win, war::holderCaption(581, 481));
  UI_WIDGET(ccui_Label_guild, ccui_win, war::holderName(629, 481));
  UI_WIDGET(ccui_Label_2, ccui_win, war::daysHeld(793, 481));
  UI_WIDGET(ccui_Label_days, ccui_win, war::days(802, 482));

  // The contest page: the five offices over a background picture, and the date and time of the contest
  UI_WIDGET(ccui_mainLayer1, ccui_win, panel(830, 390).at(33, 71));
  UI_WIDGET(ccui_bg2, ccui_mainLayer1, image(frame::placeholder).at(411, 189));
  UI_WIDGET(ccui_Label_time, ccui_mainLayer1, label("20:00", 18, colour::pureGreen).at(423, 18, anchor::left));
  UI_WIDGET(ccui_Label_date, ccui_mainLayer1,
            label("4月9日", 18, colour::pureGreen).at(422, 18, anchor::right));  // ends where the time begins
  UI_WIDGET(ccui_roleLay, ccui_mainLayer1, panel(830, 390));
  UI_WIDGET(ccui_name01Pic, ccui_mainLayer1, office("gravakWin_word4.png", 413, 365));
  UI_WIDGET(ccui_name02Pic, ccui_mainLayer1, office("gravakWin_word5.png", 243, 300));
  UI_WIDGET(ccui_name03Pic, ccui_mainLayer1, office("gravakWin_word6.png", 576, 300));
  UI_WIDGET(ccui_name04Pic, ccui_mainLayer1, office("gravakWin_word8.png", 126, 244));
  UI_WIDGET(ccui_name05Pic, ccui_mainLayer1, office("gravakWin_word7.png", 718, 244));
  UI_WIDGET(ccui_nameLab1, ccui_mainLayer1, war::officeHolder(413, 335));
  UI_WIDGET(ccui_nameLab2, ccui_mainLayer1, war::officeHolder(243, 273));
  UI_WIDGET(ccui_nameLab3, ccui_mainLayer1, war::officeHolder(576, 274));
  UI_WIDGET(ccui_nameLab4, ccui_mainLayer1, war::officeHolder(126, 216));
  UI_WIDGET(ccui_nameLab5, ccui_mainLayer1, war::officeHolder(718, 219));
  UI_WIDGET(ccui_gravek_bt1, ccui_mainLayer1, claimOffice(411, 182));
  UI_WIDGET(ccui_gravek_bt2, ccui_mainLayer1, claimOffice(241, 158));
  UI_WIDGET(ccui_gravek_bt3, ccui_mainLayer1, claimOffice(576, 158));
  UI_WIDGET(ccui_gravek_bt4, ccui_mainLayer1, claimOffice(122, 100));
  UI_WIDGET(ccui_gravek_bt5, ccui_mainLayer1, claimOffice(721, 100));

  // Layers for the other pages
  UI_WIDGET(ccui_mainLayer2, ccui_win, panel(870, 450).at(11, 7));
  UI_WIDGET(ccui_mainLayer3, ccui_win, panel(870, 450).at(8, 8));
  UI_WIDGET(ccui_mainLayer4, ccui_win, panel(876, 450).at(6, 8));

  // Pictures that the owner shows: one for the first award, one below each office button, and the appointment
  UI_WIDGET(ccui_firstawardBg, ccui_win, marker(366, 130));
  UI_WIDGET(ccui_shadow01Pic, ccui_win, marker(371, 221));
  UI_WIDGET(ccui_shadow02Pic, ccui_win, marker(185, 167));
  UI_WIDGET(ccui_shadow03Pic, ccui_win, marker(563, 168));
  UI_WIDGET(ccui_shadow04Pic, ccui_win, marker(24, 104));
  UI_WIDGET(ccui_shadow05Pic, ccui_win, marker(690, 101));
  UI_WIDGET(ccui_Btn_appointment, ccui_win, marker(736, 19));  // an image, not a button
  UI_WIDGET(ccui_Label_4, ccui_Btn_appointment, label("任命官员", 18, colour::captionLight).at(11, 36));

  UI_WIDGET(ccui_btn1, ccui_win, appButton(look::third, "皇城争霸").at(71, 482));
  UI_WIDGET(ccui_btn2, ccui_win, appButton(look::third, "皇城奖励").at(192, 482));
  UI_WIDGET(ccui_btn3, ccui_win, appButton(look::third, "成员奖励").at(314, 482));
  UI_WIDGET(ccui_btn4, ccui_win, appButton(look::third, "攻城规则").at(436, 482));
  UI_WIDGET(ccui_getBtn, ccui_win, appButton(look::second, "领取").at(450, 35).hidden());
  UI_WIDGET(ccui_Btn_entergrk, ccui_win, appButton({"gravakWin_btn1.png"}, "前往争霸战场", 22, colour::captionIvory).at(446, 35));
  UI_WIDGET(ccui_Btn_set, ccui_win, appButton(look::standard, "布置守卫", 18, colour::captionGold).at(83, 37));
};

}  // namespace ccs_ui
