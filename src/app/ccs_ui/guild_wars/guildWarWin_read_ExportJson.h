#pragma once

#include "ccs_ui/designs/guild_parts.h"

namespace ccs_ui {

/// The war reports over the whole width of the guild window's content layer. The widgets reach past `ccui_win`, which is only as large
/// as a page of the guild body.
class guildWarWin_read_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(900, 530));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(708, 508).at(0, 22));
  UI_WIDGET(ccui_Image_2, ccui_win, nineSlice(frame::innerPanel, 900, 530).at(451, 241));
  UI_WIDGET(ccui_line, ccui_win, stretched(frame::line, 900, 2).at(449, 457));

  UI_WIDGET(ccui_btn1, ccui_win, guild::logTab(74));
  UI_WIDGET(ccui_btn2, ccui_win, guild::logTab(190));
  UI_WIDGET(ccui_Layer, ccui_win, panel(880, 450).at(11, -1));
  UI_WIDGET(ccui_btnLabel1, ccui_win, guild::logTabCaption("全部", 74));
  UI_WIDGET(ccui_btnLabel2, ccui_win, guild::logTabCaption("我的", 190));
  UI_WIDGET(ccui_tips, ccui_win, label("暂无行会战报", 24, colour::body).at(451, 260));  // shown until the owner hides it
};

}  // namespace ccs_ui
