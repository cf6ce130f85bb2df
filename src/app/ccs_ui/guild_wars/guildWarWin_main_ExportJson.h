#pragma once

#include "ccs_ui/designs/guild_parts.h"

namespace ccs_ui {

/// The guild war page of the guild body, with a tab for the war reports and one for the rules.
class guildWarWin_main_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(708, 508));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(708, 508));
  UI_WIDGET(ccui_Image_2, ccui_win, nineSlice(frame::innerPanel, 708, 508).at(355, 253));
  UI_WIDGET(ccui_line, ccui_win, stretched(frame::line, 710, 2).at(355, 457));

  UI_WIDGET(ccui_bg, ccui_win, stretched(frame::standInBackground, 700, 450).at(356, 227));
  UI_WIDGET(ccui_Layer, ccui_win, panel(700, 450).at(3, 2));    // takes the rules page
  UI_WIDGET(ccui_Layer2, ccui_win, panel(700, 390).at(2, 64));  // takes eight report rows
  UI_WIDGET(ccui_goBtn, ccui_win, appButton(look::standard, "前往宣战").at(355, 31));
  UI_WIDGET(ccui_tips, ccui_win, label("暂无行会战报", 24, colour::body).at(355, 260));

  UI_WIDGET(ccui_btn1, ccui_win, guild::logTab(74));
  UI_WIDGET(ccui_btn2, ccui_win, guild::logTab(190));
  UI_WIDGET(ccui_btnLabel1, ccui_win, guild::logTabCaption("战报", 74));
  UI_WIDGET(ccui_btnLabel2, ccui_win, guild::logTabCaption("规则", 190));
};

}  // namespace ccs_ui
