#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The lottery-ticket page of a festival, for the older event halls: the time and the rules over a banner, the draw with its
/// slot, lucky number and countdown on the left, and the ticket for sale with its price and the buy button on the right.
class festivalLotteryTicketWin_main_ExportJson final : public EagerLayout {
  /// A button that is only a picture, the same in every state.
  static constexpr AppButtonDesign pictureButton(Literal frame, float x, float y) { return appButton({frame, frame, frame}).at(x, y); }

 public:
  UI_TOP(ccui_root, panel(669, 499));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(669, 499).at(-2, -1));
  UI_WIDGET(ccui_bg1, ccui_win, image(frame::placeholder).at(335, 468));  // a placeholder
  UI_WIDGET(ccui_bg2, ccui_win, image(frame::placeholder).at(335, 391));  // a placeholder
  UI_WIDGET(ccui_bg3, ccui_win, image(frame::placeholder).at(170, 174));  // a placeholder
  UI_WIDGET(ccui_bg4, ccui_win, image(frame::placeholder).at(504, 173));  // a placeholder

  UI_WIDGET(ccui_btn1, ccui_win, pictureButton("festivalLotteryTicketWin_word2.png", 596, 394));
  UI_WIDGET(ccui_btn2, ccui_win, pictureButton("festivalLotteryTicketWin_word1.png", 596, 364));
  UI_WIDGET(ccui_btn3, ccui_win, pictureButton("festivalLotteryTicketWin_word3.png", 267, 24));
  UI_WIDGET(ccui_pic1, ccui_win, image("festivalLotteryTicketWin_word4.png").at(335, 391));
  UI_WIDGET(ccui_pic2, ccui_win, image("festivalLotteryTicketWin_word5.png").at(170, 105));

  UI_WIDGET(ccui_Label_17, ccui_win, label("活动时间：", 18, colour::body).at(10, 483, anchor::left));
  UI_WIDGET(ccui_Label_17_0, ccui_win, label("活动说明：", 18, colour::body).at(10, 453, anchor::left));
  UI_WIDGET(ccui_time, ccui_win, label("00:0", 18, colour::lightGold).at(97, 483, anchor::left));
  UI_WIDGET(ccui_text, ccui_win, label("说明文本", 18, colour::lightGold).at(97, 453, anchor::left));
  UI_WIDGET(ccui_counterTime, ccui_win, label("说明文本", 16, colour::greenValue).at(170, 69));
  UI_WIDGET(ccui_buyBtn, ccui_win, appButton(look::second, "购买").at(504, 84));
  UI_WIDGET(ccui_Label_17_1, ccui_win, label("售价：", 16, colour::body).at(457, 170, anchor::left));
  UI_WIDGET(ccui_Label_17_0_1, ccui_win, label("剩余次数：", 16, colour::body).at(457, 146, anchor::left));
  UI_WIDGET(ccui_price, ccui_win, label("20000", 16, colour::lightGold).at(506, 170, anchor::left));
  UI_WIDGET(ccui_buyTime, ccui_win, label("1233", 16, colour::greenValue).at(538, 146, anchor::left));
  UI_WIDGET(ccui_nameLayer, ccui_win, panel(300, 80).at(206, 350));
  UI_WIDGET(ccui_good2, ccui_win, image(frame::itemSlot).at(504, 234));
  UI_WIDGET(ccui_good1, ccui_win, image("com_item2.png").at(170, 234));
  UI_WIDGET(ccui_numberLayer, ccui_win, panel(50, 50).at(169, 90, anchor::centre));
  UI_WIDGET(ccui_whyBtn, ccui_win, appButton(look::help).at(642, 315));
};

}  // namespace ccs_ui
