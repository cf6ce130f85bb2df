#pragma once

#include "ccs_ui/designs/guild_parts.h"

namespace ccs_ui {

/// The older pop-up that lists the allied guilds. The list's backing and first heading take over the names of the background and the
/// title, so no member reaches those two.
class guildUnionWin_ExportJson final : public ReportingLayout {
  static constexpr LabelDesign heading(Literal text, float x) { return guild::orangeText(text).at(x, 338); }

 public:
  UI_REPORTING(guildUnionWin_ExportJson, "commonUI0", "guildWin0");

  UI_TOP(ccui_root, panel(625, 436).tag(1591));
  UI_WIDGET(ccui_win, ccui_root, panel(625, 436).tag(1592));
  UI_SHADOWED(ccui_Image_12, ccui_win, nineSlice(guild::popUp, 625, 436).at(313, 217).tag(1606));
  UI_SHADOWED(ccui_Label_13, ccui_win, guild::tanText("结盟行会").at(313, 395).tag(1607));
  UI_WIDGET(ccui_Image_14, ccui_win, nineSlice(frame::popUpPanel, 580, 290).at(313, 214).tag(1608));
  UI_WIDGET(ccui_closeBtn, ccui_win, pushButton(look::close).at(593, 401).tag(1609));

  // The list
  UI_WIDGET(ccui_Image_12, ccui_win, nineSlice(frame::propertyPanel, 572, 246).at(314, 195).tag(2305));
  UI_WIDGET(ccui_Label_13, ccui_win, heading("行会", 98).tag(2306));
  UI_WIDGET(ccui_Label_13_0, ccui_win, heading("行会会长", 277).tag(2308));
  UI_WIDGET(ccui_Label_13_0_1, ccui_win, heading("行会等级", 375).tag(2310));
  UI_WIDGET(ccui_Label_13_0_1_2, ccui_win, heading("人数", 459).tag(2312));
  UI_WIDGET(ccui_Label_13_1, ccui_win, heading("跨/本", 188).tag(2345));
  UI_WIDGET(ccui_mainLayer, ccui_win, panel(570, 250).at(27, 73).tag(2313));

  UI_WIDGET(ccui_leaveBtn, ccui_win, pushButton(guild::lightButton, "退出结盟").at(512, 38).tag(2324));
  UI_WIDGET(ccui_helpBtn, ccui_win, pushButton(look::roundHelp).at(50, 38).tag(2334));
};

}  // namespace ccs_ui
