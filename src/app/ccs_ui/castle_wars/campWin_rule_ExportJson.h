#pragma once

#include "ccs_ui/designs/war_rules_page.h"

namespace ccs_ui {

/// The rules of the camp battle, for its body's page area: when and where it is fought, who takes part, how points are scored, how
/// the fallen revive and what the camps and players win.
class campWin_rule_ExportJson final : public design::WarRulesPage {
 public:
  campWin_rule_ExportJson() : WarRulesPage("阵营战规则") {}

  UI_WIDGET(ccui_Label_6, ccui_win, caption("开放规则：", 384));
  UI_WIDGET(ccui_Label_6_0, ccui_win, value("每周一、周三和周五的晚上", colour::body, 384));
  UI_WIDGET(ccui_Label_5_1, ccui_win, caption("开放时间：", 354));
  UI_WIDGET(ccui_Label_5_1_2, ccui_win, value("21:00-21:30", colour::greenValue, 354));
  UI_WIDGET(ccui_Label_7_1_3, ccui_win, caption("活动地点：", 323));
  UI_WIDGET(ccui_Label_7_2, ccui_win, value("阵营战副本", colour::alertRed, 323));
  UI_WIDGET(ccui_Label_4_1_5, ccui_win, caption("参与玩家：", 293));
  UI_WIDGET(ccui_Label_4_2_5, ccui_win, value("79级以上的玩家", colour::greenValue, 293));
  UI_WIDGET(ccui_Label_3_1, ccui_win, caption("参与规则：", 263));
  UI_WIDGET(
      ccui_Label_3_2, ccui_win,
      paragraph(
          "阵营战期间符合条件的玩家均可参与，系统按当前战斗力将玩家随机分配到烈焰或寒冰阵营。击杀敌对阵营玩家得25点个人积分，攻击守卫一次得1点，击杀精英怪得10点，成功运粮得50点个人积分和100点阵营积分。",
          650, 106, 263));
  UI_WIDGET(ccui_Label_3_1_7, ccui_win, caption("复活规则：", 185));
  UI_WIDGET(ccui_Label_3_2_7, ccui_win,
            paragraph("阵营战中双方阵营各有一个复活点，玩家死亡后将在本阵营复活点安全复活，场景内也可原地复活。", 650, 54, 185));
  UI_WIDGET(ccui_Label_3_1_7_8, ccui_win, caption("奖励规则：", 131));
  UI_WIDGET(
      ccui_Label_3_2_7_8, ccui_win,
      paragraph(
          "最终胜负由两个阵营的积分决定，积分多的阵营获胜；若双方阵营积分均为0，则双方阵营都不能获得阵营奖励。活动结束后，玩家将根据个人积分排名通过邮件获得一份对应名次的奖励。",
          650, 110, 131));
  UI_WIDGET(ccui_Label_3_1_7_0, ccui_win, caption("宝箱奖励：", 53));
  UI_WIDGET(ccui_Label_3_2_7_0, ccui_win,
            paragraph("活动期间击杀精英怪会掉落荣誉宝箱，击杀最终BOSS后全地图将散落大量荣誉宝箱，每人每次活动最多可拾取20个荣誉宝箱。", 650,
                      54, 53));
};

}  // namespace ccs_ui
