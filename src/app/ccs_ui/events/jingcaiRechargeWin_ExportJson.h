#pragma once

#include "ccs_ui/designs/event_parts.h"

namespace ccs_ui {

/// The claim page of a cumulative spending event, for the newer event hall: the time and the amount spent along the top, a
/// picture, an area for the reward slots and a claim button.
class jingcaiRechargeWin_ExportJson final : public ReportingLayout {
 public:
  UI_REPORTING(jingcaiRechargeWin_ExportJson, "commonUI0", "jingcaihuodongWin0");

  UI_TOP(ccui_root, panel(688, 413).tag(1054));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(688, 413).tag(1055));
  UI_WIDGET(ccui_advBg, ccui_win, image("GUI/image.png").lateSize(80, 80).at(337, 207).tag(1056));  // the editor's default image
  UI_WIDGET(ccui_decBg, ccui_win, stretched("com_winTitleBg.png", 688, 30).at(341, 396).hidden().tag(24773));
  UI_WIDGET(ccui_Label_13, ccui_win, event::topLine("累计消费:", 534, anchor::centre).tag(24793));
  UI_WIDGET(ccui_Label_14, ccui_win, event::topLine("活动时间:", 50, anchor::centre).tag(24794));
  UI_WIDGET(ccui_numLabel, ccui_win, event::topLine("99999999", 575, anchor::left).z(1).tag(24792));
  UI_WIDGET(ccui_timeLabel, ccui_win, event::topLine("2017年10月1日00:00-2017年10月8日23:59", 91, anchor::left).z(1).tag(24790));
  UI_WIDGET(ccui_itemLayer, ccui_win, panel(400, 80).at(453, 144, anchor::centre).tag(1131));
  UI_WIDGET(ccui_getBtn, ccui_win, pushButton(event::claim, "领取").at(463, 65).tag(1130));
};

}  // namespace ccs_ui
