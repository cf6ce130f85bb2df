#pragma once

#include "ccs_ui/designs/event_parts.h"

namespace ccs_ui {

/// The top-up ranking page of the newer event hall: the rule, the time left, the player's place and total top-up over a banner, and
/// an empty list area where the owner shows the leaderboard.
class jingcaiChargeRankWin_ExportJson final : public ReportingLayout {
 public:
  UI_REPORTING(jingcaiChargeRankWin_ExportJson, "commonUI0", "jingcaihuodongWin0");

  UI_TOP(ccui_root, panel(690, 413).tag(1054));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(688, 413).at(1, 0).tag(1055));
  UI_WIDGET(ccui_advBg, ccui_win, image("jchd_adv3.png").lateSize(664, 122).at(338, 345).tag(1056));
  UI_WIDGET(ccui_mainLayer, ccui_win, panel(690, 275).at(2, 5).tag(1061));
  UI_WIDGET(
      ccui_desc, ccui_win,
      label("活动结束后，根据排行榜的排名，会对应发送邮件奖励给上榜玩家", 20, colour::noticeText).at(20, 383, anchor::left).tag(1190));
  UI_WIDGET(ccui_Label_16, ccui_win, event::rankCaption("活动剩余时间：", 22, 343).tag(1193));
  UI_WIDGET(ccui_timeLabel, ccui_win, label("活动时间", 20, colour::timeGreen).at(164, 344, anchor::left).tag(1195));
  UI_WIDGET(ccui_Label_16_0, ccui_win, event::rankCaption("我的排行：", 22, 308).tag(1198));
  UI_WIDGET(ccui_rankLabel, ccui_win, event::standing("未上榜", 125, 308).tag(1199));
  UI_WIDGET(ccui_Label_16_1, ccui_win, event::rankCaption("累计充值：", 253, 308).tag(1200));
  UI_WIDGET(ccui_chargeLabel, ccui_win, event::standing("活动时间", 355, 308).tag(1201));
};

}  // namespace ccs_ui
