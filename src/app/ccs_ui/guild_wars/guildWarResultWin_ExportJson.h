#pragma once

#include "ccs_ui/designs/guild_war_parts.h"

namespace ccs_ui {

/// The older window that ends a guild war: the two guilds' names and kills, and the time. These five start empty. The layout covers the
/// screen.
class guildWarResultWin_ExportJson final : public ReportingLayout {
  static constexpr LabelDesign guildName(float x) { return label("", 28, colour::white).at(x, 357); }
  static constexpr LabelDesign kills(Literal text, float x) { return label(text, 22, colour::white).at(x, 297); }

 public:
  UI_REPORTING(guildWarResultWin_ExportJson, "commonUI0", "guildWin0");

  UI_TOP(ccui_root, panel(960, 640).tag(1829));
  UI_WIDGET(ccui_win, ccui_root, panel(960, 640).tag(1830));
  UI_WIDGET(ccui_Bg, ccui_win, nineSlice(frame::oldWindow, 870, 430).at(475, 322).tag(1832));
  UI_WIDGET(ccui_Image_2, ccui_win, image("guild_resultBg.png").lateSize(850, 361).at(473, 296).tag(1831));
  UI_WIDGET(ccui_title, ccui_win, guild_war::oldTitle("行会战").at(464, 497).tag(1833));
  UI_WIDGET(ccui_closeBtn, ccui_win, image(frame::close).lateSize(48, 48).at(876, 502).tag(1834));  // an image, not a button

  // The left guild
  UI_WIDGET(ccui_unionName1, ccui_win, guildName(195).tag(1835));
  UI_WIDGET(ccui_label1, ccui_win, kills("击杀", 157).tag(1837));
  UI_WIDGET(ccui_killNum1, ccui_win, kills("", 203).tag(1839));
  UI_WIDGET(ccui_label2, ccui_win, kills("人", 242).tag(1841));

  // The right guild
  UI_WIDGET(ccui_unionName2, ccui_win, guildName(753).tag(1843));
  UI_WIDGET(ccui_label1_1, ccui_win, kills("击杀", 704).tag(1845));
  UI_WIDGET(ccui_killNum2, ccui_win, kills("", 754).tag(1847));
  UI_WIDGET(ccui_label1_1_2, ccui_win, kills("人", 793).tag(1849));

  UI_WIDGET(ccui_timeLabel, ccui_win, label("", 24, colour::white).at(473, 148).tag(1850));
};

}  // namespace ccs_ui
