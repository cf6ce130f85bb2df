#pragma once

#include "ccs_ui/designs/hang_up_parts.h"

namespace ccs_ui {

/// One row of the buff status window, in two states that take turns: a buff with its icon frame, name, effect and duration, or "无状态".
class buffWin_1_ExportJson final : public ReportingLayout {
 public:
  UI_REPORTING(buffWin_1_ExportJson, "commonUI0");

  UI_TOP(ccui_root, panel(330, 58).tag(3));
  UI_WIDGET(ccui_win, ccui_root, panel(330, 58).tag(4));
  UI_WIDGET(ccui_Image_2, ccui_win, nineSlice("mainFrameBg4.png", {90, 30, 1, 1}, 330, 58).at(0, 0, anchor::bottomLeft).tag(5));

  UI_WIDGET(ccui_buff, ccui_win, panel(330, 58).hidden().tag(11));
  UI_WIDGET(ccui_icon, ccui_buff, nineSlice("com_bagItemBg.png", {39, 39, 1, 1}, 45, 45).at(30, 29).tag(6));
  UI_WIDGET(ccui_describe, ccui_buff,
            label("气血+100气血+100气血+100", 13, hang_up::buffText).wrapped(184, 50).at(139, 27, anchor::left).tag(7));
  UI_WIDGET(ccui_name, ccui_buff, label("名字四字", 16, {245, 178, 7}).at(57, 30, anchor::left).tag(8));
  UI_WIDGET(ccui_time, ccui_buff, label("持续时间：29:30:30", 13, {0, 255, 14}).at(139, 14, anchor::left).tag(9));

  UI_WIDGET(ccui_nobuff, ccui_win, panel(330, 58).tag(12));
  UI_WIDGET(ccui_Label_10, ccui_nobuff, label("无状态", 20, hang_up::buffText).at(43, 29).tag(13));
};

}  // namespace ccs_ui
