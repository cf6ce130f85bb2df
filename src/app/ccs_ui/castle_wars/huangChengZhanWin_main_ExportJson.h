#pragma once

#include "ccs_ui/designs/war_parts.h"

namespace ccs_ui {

/// The body of the cross-server imperial city war: the guild that holds the city and for how long, five page buttons, and a page
/// area over the inner panel. Its window, in the upper left of the wide top panel, fits the activity hall's war layer.
class huangChengZhanWin_main_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(1136, 640));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(880, 520).at(0, 120).z(1));
  UI_WIDGET(ccui_bg2_0_1, ccui_win, nineSlice(frame::windowPanel, 888, 460).at(444, 231));
  UI_WIDGET(ccui_Label_1, ccui_win, war::holderCaption(677, 505));
  UI_WIDGET(ccui_Label_guild, ccui_win, war::holderName(723, 505));
  UI_WIDGET(ccui_Label_2, ccui_win, war::daysHeld(679, 474));
  UI_WIDGET(ccui_Label_days, ccui_win, war::days(688, 475));
  UI_WIDGET(ccui_btn1, ccui_win, war::pageTab("皇城争霸", 65));
  UI_WIDGET(ccui_btn2, ccui_win, war::pageTab("获胜奖励", 184));
  UI_WIDGET(ccui_btn3, ccui_win, war::pageTab("其他行会", 303));
  UI_WIDGET(ccui_btn4, ccui_win, war::pageTab("个人奖励", 422));
  UI_WIDGET(ccui_btn5, ccui_win, war::pageTab("活动规则", 541));
  UI_WIDGET(ccui_Layer, ccui_win, panel(888, 460));  // over the page buttons where a page reaches them
};

}  // namespace ccs_ui
