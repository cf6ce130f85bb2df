#pragma once

#include "ccs_ui/designs/guild_parts.h"

namespace ccs_ui {

/// The record page of the guild body: the guild's log or its equipment donations, as lines in `ccui_Layer`.
class guildWin_record_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(708, 508));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(708, 508));
  UI_WIDGET(ccui_Image_2, ccui_win, nineSlice(frame::innerPanel, 708, 508).at(355, 253));
  UI_WIDGET(ccui_line, ccui_win, stretched(frame::line, 710, 2).at(355, 457));

  UI_WIDGET(ccui_btn1, ccui_win, guild::logTab(74));
  UI_WIDGET(ccui_btn2, ccui_win, guild::logTab(190));
  UI_WIDGET(ccui_Layer, ccui_win, panel(700, 450).at(3, 3));
  UI_WIDGET(ccui_btnLabel1, ccui_win, guild::logTabCaption("日志", 74));
  UI_WIDGET(ccui_btnLabel2, ccui_win, guild::logTabCaption("装备捐赠", 190));
};

}  // namespace ccs_ui
