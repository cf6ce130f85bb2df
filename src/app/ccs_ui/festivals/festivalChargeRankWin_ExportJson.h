#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The page of a cross-server top-up ranking, for the older event halls: the time, the servers, the player's rank and amount,
/// the first place with its rewards and a top-up button, and on the right an area for the reward rows of the other places.
class festivalChargeRankWin_ExportJson final : public EagerLayout {
  static constexpr ButtonLook ranking{"serveChargeRankWin_btn1.png", "serveChargeRankWin_btn1.png", "serveChargeRankWin_btn1.png"};
  static constexpr ImageDesign downArrow(float y) { return image("com_arrow1.png").flippedY().at(50, y); }

 public:
  UI_TOP(ccui_root, panel(669, 499));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(669, 499).at(-2, 0));
  UI_WIDGET(ccui_bg1, ccui_win, image(frame::placeholder).at(334, 436));  // a placeholder
  UI_WIDGET(ccui_bg2, ccui_win, image(frame::placeholder).at(184, 180));  // a placeholder
  UI_WIDGET(ccui_Label_4, ccui_win, label("活动时间：", 20, colour::body).at(53, 483));
  UI_WIDGET(ccui_time, ccui_win, label("ajhisfklj ", 20, colour::brightGreen).at(102, 483, anchor::left));
  UI_WIDGET(ccui_Label_4_0, ccui_win, label("当前排名：", 16, colour::body).at(552, 415));
  UI_WIDGET(ccui_rank, ccui_win, label("ajhisfklj ", 16, colour::brightGreen).at(593, 414, anchor::left));
  UI_WIDGET(ccui_Label_4_0_1, ccui_win, label("充值金额：", 16, colour::body).at(552, 389));
  UI_WIDGET(ccui_money, ccui_win, label("ajhisfklj ", 16, colour::brightGreen).at(593, 389, anchor::left));
  UI_WIDGET(ccui_rankBtn, ccui_win, appButton(ranking).at(628, 464));
  UI_WIDGET(ccui_rightLayer, ccui_win, panel(290, 370).at(379, 3));
  UI_WIDGET(ccui_name, ccui_win, label("逍遥子", 20, colour::white).at(164, 309));
  UI_WIDGET(ccui_goodsLayer, ccui_win, panel(300, 100).at(25, 66));
  UI_WIDGET(ccui_condition, ccui_win, label("充值5000元可上榜", 20, {255, 255, 1}).at(178, 354, anchor::left));
  UI_WIDGET(ccui_Image_5, ccui_win, image("serveChargeRankWin_rank1.png").at(99, 354));
  UI_WIDGET(ccui_chargeBtn, ccui_win, appButton(look::button137).at(184, 18));
  UI_SHADOWED(ccui_Image_7, ccui_win, image("serveChargeRankWin_word1.png").at(184, 18));  // over the button, not its caption
  UI_WIDGET(ccui_title, ccui_win, image("serveChargeRankWin_word2.png").at(174, 431));
  UI_WIDGET(ccui_Image_8_0, ccui_win, image("serveChargeRankWin_tiltle2.png").at(98, 457));
  UI_WIDGET(ccui_time_0, ccui_win, label("活动结算后奖励通过邮件发送", 16, colour::brightGreen).at(3, 386, anchor::left));
  UI_WIDGET(ccui_time_0_0, ccui_win, label("本次活动属于跨服活动，参与服务器有：", 16, colour::brightGreen).at(2, 407, anchor::left));
  UI_WIDGET(ccui_serverName, ccui_win, label("100,101,102", 16, colour::brightGreen).at(288, 407, anchor::left));
  UI_WIDGET(ccui_arrowLayer, ccui_win, panel(100, 100).at(474, 0));
  UI_WIDGET(ccui_Image_7, ccui_arrowLayer, downArrow(10));
  UI_WIDGET(ccui_Image_7_0, ccui_arrowLayer, downArrow(-3));
};

}  // namespace ccs_ui
