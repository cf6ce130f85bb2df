#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The chat window: seven channel tabs down the left, the message area on the right and the input bar along the bottom, with a
/// close tab out of the right edge. Hidden: the private-chat contact column and partner strip, the customer-service layer, four
/// notices on why one cannot speak, and a few buttons outside the window. The owner lays the messages over the message area and
/// its own text input over the input background.
class chatWin_main_ExportJson final : public EagerLayout {
  static constexpr Colour notice{212, 196, 177};  // a step off body text

  static constexpr AppButtonDesign tab(Literal normal, Literal pressed, Literal disabled, float x, float y) {
    return appButton({normal, pressed, disabled}).at(x, y);
  }
  static constexpr LabelDesign cannotSpeak(Literal text) { return label(text, 20, notice).at(242, 50).hidden(); }

 public:
  UI_TOP(ccui_root, panel(589, 640));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(589, 640));
  UI_WIDGET(ccui_Image_2, ccui_win, image("chatWin_bg1.png").at(294.5, 320));
  UI_WIDGET(ccui_Image_2_0, ccui_win, nineSlice("chatWin_bg2.png", {32, 24, 1, 1}, 420, 540).opacity(0).at(372, 371));  // the message area

  // The channel tabs
  UI_WIDGET(ccui_listLayer1, ccui_win, panel(110, 450).at(19, 211));
  UI_WIDGET(ccui_btn1, ccui_listLayer1, tab("chatWin_left_btn1.png", "chatWin_left_btn2.png", "chatWin_btn2.png", 55, 395));
  UI_WIDGET(ccui_btn2, ccui_listLayer1, tab("chatWin_left_btn3.png", "chatWin_left_btn4.png", "chatWin_left_btn4.png", 55, 332));
  UI_WIDGET(ccui_btn3, ccui_listLayer1, tab("chatWin_left_btn5.png", "chatWin_left_btn6.png", "chatWin_left_btn6.png", 55, 270));
  UI_WIDGET(ccui_btn4, ccui_listLayer1, tab("chatWin_left_btn7.png", "chatWin_left_btn8.png", "chatWin_left_btn8.png", 55, 208));
  UI_WIDGET(ccui_btn5, ccui_listLayer1, tab("chatWin_left_btn9.png", "chatWin_left_btn10.png", "chatWin_left_btn10.png", 55, 145));
  UI_WIDGET(ccui_btn6, ccui_listLayer1, tab("chatWin_left_btn11.png", "chatWin_left_btn12.png", "chatWin_left_btn12.png", 55, 83));
  UI_WIDGET(ccui_btn7, ccui_listLayer1, tab("chatWin_left_btn13.png", "chatWin_left_btn14.png", "chatWin_left_btn14.png", 56, 21));

  // The private-chat contacts, in the tabs' place
  UI_WIDGET(ccui_listLayer2, ccui_win, panel(110, 450).at(18, 191).hidden());
  UI_WIDGET(ccui_backBtn, ccui_listLayer2, appButton({"chatWin_btn3.png", "chatWin_btn3.png", "chatWin_btn3.png"}).at(56, 413));
  UI_WIDGET(ccui_chatPeopleLayer, ccui_listLayer2, panel(110, 375).at(0, -3));

  UI_WIDGET(ccui_talkBtn, ccui_win, appButton({"chatWin_talk1.png", "chatWin_talk2.png"}).at(-138, 40).hidden());
  UI_WIDGET(ccui_systemBtn, ccui_win, appButton({"chatWin_system.png"}).at(-167, 96).hidden());

  // The input bar
  UI_WIDGET(ccui_sendLayer, ccui_win, panel(430, 70).at(45, 20));
  UI_WIDGET(ccui_Image_22, ccui_sendLayer, image("chatWin_writeBg.png").at(185, 30));
  UI_WIDGET(ccui_addBtn, ccui_sendLayer, appButton({"chatWin_add.png"}).at(360, 30));
  UI_WIDGET(ccui_sendBtn, ccui_sendLayer, appButton({"chatWin_btn4.png", "chatWin_btn4.png", "chatWin_btn4.png"}).at(462, 28));
  UI_WIDGET(ccui_voiceLayer, ccui_sendLayer, panel(268, 46).at(2, 13));
  UI_WIDGET(ccui_Image_9, ccui_voiceLayer, nineSlice("chatWin_talkBg2.png", {26, 23, 1, 1}, 320, 52).opacity(0).at(134, 23));
  UI_WIDGET(ccui_Label_11, ccui_voiceLayer, label("按住  说话", 20, colour::body).at(134, 23));

  // The chat partner, along the top of the message area
  UI_WIDGET(ccui_privateLayer, ccui_win, panel(405, 45).at(159, 594).hidden());
  UI_WIDGET(ccui_Image_46, ccui_privateLayer, image("chatWin_privateBg.png").at(202.5, 22.5));
  UI_WIDGET(ccui_relationship, ccui_privateLayer, label("[陌生人]", 18, colour::captionTab).at(45, 23));
  UI_WIDGET(ccui_name, ccui_privateLayer, label("玩家名字名字", 18, colour::lightGold).at(88, 23, anchor::left));
  UI_WIDGET(ccui_lv, ccui_privateLayer, label("LV50", 16, {219, 217, 205}).at(212, 23, anchor::left));
  UI_WIDGET(ccui_state, ccui_privateLayer, label("【离线】", 20, {119, 118, 117}).at(310, 23));
  UI_WIDGET(ccui_deleteBtn, ccui_privateLayer, appButton({"chatWin_delete.png"}).at(405, 23));

  UI_WIDGET(ccui_enterBtn, ccui_win, appButton(look::button137, "加入行会").at(369, 369));

  // Customer service, over the message area
  UI_WIDGET(ccui_serviceLayer, ccui_win, panel(402, 560).at(166, 101).hidden());
  UI_WIDGET(ccui_Image_23, ccui_serviceLayer, image("chatWin_bg4.png").at(201, 280));
  UI_WIDGET(ccui_QQtext, ccui_serviceLayer, label("客服QQ：", 18, colour::body).at(60, 420, anchor::left));
  UI_WIDGET(ccui_QQBtn, ccui_serviceLayer, appButton({"chatWin_kefu.png", "chatWin_kefu.png", "chatWin_kefu.png"}).at(250, 370));

  UI_WIDGET(ccui_closeBtn, ccui_win, appButton({"chatWin_close2.png"}).at(611, 323));
  UI_WIDGET(ccui_tips1, ccui_win, cannotSpeak("综合频道不允许发言"));
  UI_WIDGET(ccui_tips2, ccui_win, cannotSpeak("未加入行会，无法发言"));
  UI_WIDGET(ccui_tips3, ccui_win, cannotSpeak("未加入队伍，无法发言"));
  UI_WIDGET(ccui_tips4, ccui_win, cannotSpeak("系统频道不允许发言"));
  UI_WIDGET(ccui_placeBtn, ccui_win, appButton({"chatWin_place.png"}).at(-112, 96).hidden());
  UI_WIDGET(ccui_Image_44, ccui_win, image("chatWin_close2.png").at(725, 232).hidden());
  UI_WIDGET(ccui_smallBtn2, ccui_win, image("chatWin_close.png").at(-25, 26));               // a picture, not a button
  UI_WIDGET(ccui_smallBtn1, ccui_win, image("scene2_faceBtn.png").scaled(0.9).at(-25, 74));  // a picture, not a button
};

}  // namespace ccs_ui
