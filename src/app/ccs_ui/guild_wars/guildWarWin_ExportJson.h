/*
 * Builds a page of 1136 by 640 in which nearly everything hangs under one 960-wide window, so the
 * coordinates below are counted from that window and not from the page. Seven heads stand over an
 * empty list area, and a pager lies beneath it. No guild rows are made here.
 */
#pragma once

#include "ccs_ui/designs/guild_parts.h"

namespace ccs_ui {

/// The older list of the guilds on which war can be declared, page by page, for the wide screen.
class guildWarWin_ExportJson final : public ReportingLayout {
  // Fixes the height of the heads at 523, so a call gives just the text and the column's centre.
  static constexpr LabelDesign heading(Literal text, float x) { return guild::orangeText(text).at(x, 523); }
  static constexpr ButtonLook pageBack{"com_btnLeft_N.png", "com_btnLeft_P.png", "com_btnLeft_D.png"};
  static constexpr ButtonLook pageOn{"com_btnRight_N.png", "com_btnRight_P.png", "com_btnRight_D.png"};

 public:
  UI_REPORTING(guildWarWin_ExportJson, "commonUI0", "guildWin0");

  UI_TOP(ccui_root, panel(1136, 640).tag(3));
  // The offset of 88 centres the window: 88 + 960 + 88 = 1136.
  UI_WIDGET(ccui_win, ccui_root, panel(960, 640).at(88, 0).tag(4));
  UI_WIDGET(ccui_bg, ccui_win, image("com_winBg.png").lateSize(960, 577).at(480, 288).tag(6));
  UI_WIDGET(ccui_tilteBg, ccui_win, image("com_winTitleBg.png").lateSize(961, 64).at(480, 608).tag(8));
  UI_WIDGET(ccui_guildWin_bg, ccui_win, nineSlice(guild::wideBody, 900, 440).at(480, 334).tag(1533));
  UI_WIDGET(ccui_btnClose, ccui_win, image(frame::close).lateSize(48, 48).at(932, 606).tag(1442));  // an image, not a button
  UI_WIDGET(ccui_Label_21, ccui_win, label("行会宣战", 24, colour::captionTan).at(504, 608).tag(1570));

  // The list's ground and column heads
  UI_WIDGET(ccui_mainbg, ccui_win, nineSlice(frame::propertyPanel, 880, 310).at(480, 342).tag(1673));
  UI_WIDGET(ccui_rankTitle, ccui_win, heading("排名", 79).tag(1674));
  // Set one unit higher than the other heads, which is why it goes round `heading`.
  UI_WIDGET(ccui_unionName, ccui_win, guild::orangeText("行会名称").at(206, 524).tag(1676));
  UI_WIDGET(ccui_unionOwner, ccui_win, heading("行会会长", 348).tag(1678));
  UI_WIDGET(ccui_unionLevel, ccui_win, heading("行会等级", 490).tag(1680));
  UI_WIDGET(ccui_powerLabel, ccui_win, heading("战力要求", 618).tag(1682));
  UI_WIDGET(ccui_populationLabel, ccui_win, heading("行会人数", 740).tag(1684));
  UI_WIDGET(ccui_operateLabel, ccui_win, heading("操作", 852).tag(1686));

  // The pager
  UI_WIDGET(ccui_pageBg, ccui_win, nineSlice("guild_pageBg.png", {50, 16, 1, 1}, 80, 40).at(490, 151).tag(1711));
  UI_WIDGET(ccui_btnLeft, ccui_win, pushButton(pageBack).at(441, 152).tag(1705));
  UI_WIDGET(ccui_btnRight, ccui_win, pushButton(pageOn).at(540, 152).tag(1710));
  UI_WIDGET(ccui_pageLabel, ccui_win, guild::pageNumber().at(490, 151).tag(1715));

  // The area keeps inside the ground `ccui_mainbg`: that one spans 187 to 497 in height, this one
  // 191 to 495.
  UI_WIDGET(ccui_mainLayer, ccui_win, panel(880, 304).at(40, 191).tag(1749));
};

}  // namespace ccs_ui
