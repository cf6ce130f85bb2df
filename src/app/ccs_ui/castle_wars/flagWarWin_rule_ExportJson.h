#pragma once

#include "ccs_ui/designs/war_rules_page.h"

namespace ccs_ui {

/// The rules of the flag war, for its body's page area: when and where it is fought, who takes part, how points are scored, how the
/// fallen revive, how it is settled and what the chests give.
class flagWarWin_rule_ExportJson final : public design::WarRulesPage {
 public:
  flagWarWin_rule_ExportJson() : WarRulesPage("夺旗战规则") {}

  UI_WIDGET(ccui_Label_6, ccui_win, caption("开放规则：", 383));
  UI_WIDGET(ccui_Label_6_0, ccui_win, label("开服前   天属于本服活动，   天后变为跨服活动", 18, colour::body).at(135, 383, anchor::left));
  // "7" in the first run of blanks, "8" from the start of the second
  UI_WIDGET(ccui_Label_6_0_1, ccui_win, label("7", 18, colour::greenValue).at(195, 383));
  UI_WIDGET(ccui_Label_6_0_1_2, ccui_win, label("8", 18, colour::greenValue).at(348, 383, anchor::left));
  UI_WIDGET(ccui_Label_5_1, ccui_win, caption("开放时间：", 354));
  UI_WIDGET(ccui_Label_5_1_2, ccui_win, value("周二、四日的晚上21:00-21:30", colour::greenValue, 354));
  UI_WIDGET(ccui_Label_7_1_3, ccui_win, caption("活动地点：", 325));
  UI_WIDGET(ccui_Label_7_2, ccui_win, value("夺旗副本", colour::alertRed, 325));
  UI_WIDGET(ccui_Label_4_1_5, ccui_win, caption("参与行会：", 295));
  UI_WIDGET(ccui_Label_4_2_5, ccui_win, value("全部行会", colour::greenValue, 295));
  UI_WIDGET(ccui_Label_3_1, ccui_win, caption("参与规则：", 266));
  UI_WIDGET(
      ccui_Label_3_2, ccui_win,
      paragraph(
          "夺旗战开启期间，达到79级的玩家均可参与。击杀非本行会的玩家可获得20点积分，攻击或治疗战旗一次可获得1点积分。没有行会的玩家无法占领战旗，但可以获得个人积分。",
          660, 81, 266));
  UI_WIDGET(ccui_Label_3_1_7, ccui_win, caption("复活规则：", 192));
  UI_WIDGET(ccui_Label_3_2_7, ccui_win,
            paragraph("夺旗战中共有两个复活点，角色死亡后将随机在其中一个复活点复活，夺旗副本内不可原地复活。", 660, 54, 192));
  UI_WIDGET(ccui_Label_3_1_7_8, ccui_win, caption("结算规则：", 142));
  UI_WIDGET(
      ccui_Label_3_2_7_8, ccui_win,
      paragraph(
          "活动结束时，占领战旗最多的行会获胜；战旗数量相同时，以行会总积分决定名次。前三名行会按成员的行会职位获得奖励，个人积分按排名获得奖励。前三名行会还将展示荣誉战旗，第一、二、三名行会的全体成员在大皇城地图中分别获得100%、70%、50%的额外经验加成。",
          660, 100, 142));
  UI_WIDGET(ccui_Label_3_1_7_0, ccui_win, caption("奖励规则：", 44));
  UI_WIDGET(
      ccui_Label_3_2_7_0, ccui_win,
      label(
          "活动期间击杀战旗有几率出现归属行会的荣誉宝箱，宝箱2分钟后收回；战旗被占领后每分钟有几率出现归属行会的荣誉宝箱，每人最多拾取20个。",
          18, colour::body)
          .wrapped(650, 54)
          .at(137, 56, anchor::topLeft));
};

}  // namespace ccs_ui
