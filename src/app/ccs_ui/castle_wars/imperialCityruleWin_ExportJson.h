#pragma once

#include "ccs_ui/designs/war_rules_page.h"

namespace ccs_ui {

/// The rules of the imperial city siege on this server, for a page layer of its body: when and where it is fought, who takes part,
/// who wins, how the fallen revive and what the winners and the others receive.
class imperialCityruleWin_ExportJson final : public design::WarRulesPage {
 public:
  imperialCityruleWin_ExportJson() : WarRulesPage("皇城战规则") {}

  UI_WIDGET(ccui_Label_6, ccui_win, caption("开放规则：", 379));
  UI_WIDGET(ccui_Label_6_0, ccui_win, label("首次皇城战为开服第     天，以后每次皇城战为", 18, colour::body).at(135, 379, anchor::left));
  // "20" in the run of blanks, "周日" where the line ends
  UI_WIDGET(ccui_Label_6_0_1, ccui_win, label("20", 18, colour::greenValue).at(311, 379));
  UI_WIDGET(ccui_Label_6_0_1_2, ccui_win, label("周日", 18, colour::greenValue).at(503, 379, anchor::left));
  UI_WIDGET(ccui_Label_5_1, ccui_win, caption("开放时间：", 344));
  UI_WIDGET(ccui_Label_5_1_2, ccui_win, value("21:00-21:45", colour::greenValue, 344));
  UI_WIDGET(ccui_Label_7_1_3, ccui_win, caption("活动地点：", 308));
  UI_WIDGET(ccui_Label_7_2, ccui_win, value("皇城", colour::alertRed, 308));
  UI_WIDGET(ccui_Label_4_1_5, ccui_win, caption("参与对象：", 273));
  UI_WIDGET(ccui_Label_4_2_5, ccui_win, value("满足开服天数的服务器，80级及以上玩家可参与，包含非行会成员", colour::greenValue, 273));
  UI_WIDGET(ccui_Label_3_1, ccui_win, caption("获胜条件：", 238));
  UI_WIDGET(
      ccui_Label_3_2, ccui_win,
      paragraph(
          "活动时间内，获得玉玺的行会即为获胜方，其会长成为皇帝；若活动时间内无人获得玉玺，则本次皇城战由系统获胜；若活动时间内金銮殿中的皇城守护者未被击杀，则守城方获胜。",
          600, 81, 238));
  UI_WIDGET(ccui_Label_3_1_7, ccui_win, caption("复活规则：", 160));
  UI_WIDGET(ccui_Label_3_2_7, ccui_win,
            paragraph("攻城方初始复活点在城外，占领城下密道据点后可获得城内复活点；守城方复活点在城内。", 600, 54, 160));
  UI_WIDGET(ccui_Label_3_1_7_8, ccui_win, caption("奖励规则：", 106));
  UI_WIDGET(
      ccui_Label_3_2_7_8, ccui_win,
      paragraph(
          "攻城结束后将发放三波宝箱奖励。获胜行会会长获得限时称号、屠龙套装及50000元宝；获胜行会成员获得限时称号及大量绑定元宝；参与玩家获得少量绑定元宝。称号及套装在攻城结束后自动发放并穿戴，其余奖励通过邮件发放。",
          600, 135, 106));
};

}  // namespace ccs_ui
