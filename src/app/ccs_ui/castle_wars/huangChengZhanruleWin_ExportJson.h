#pragma once

#include "ccs_ui/designs/war_rules_page.h"

namespace ccs_ui {

/// The rules of the cross-server imperial city war, for its body's page area: when and where it is fought, who takes part, the first
/// war, the course of a war and who wins.
class huangChengZhanruleWin_ExportJson final : public design::WarRulesPage {
 public:
  huangChengZhanruleWin_ExportJson() : WarRulesPage("皇城战规则") {}

  UI_WIDGET(ccui_Label_6, ccui_win, caption("开放规则：", 379));
  UI_WIDGET(ccui_Label_6_0, ccui_win, value("大跨服首服第一次合服后，每周星期天21:00-21:35开启皇城战", colour::body, 379));
  UI_WIDGET(ccui_Label_7_1_3, ccui_win, caption("活动地点：", 345));
  UI_WIDGET(ccui_Label_7_2, ccui_win, value("皇城", colour::alertRed, 345));
  UI_WIDGET(ccui_Label_4_1_5, ccui_win, caption("参与对象：", 311));
  UI_WIDGET(ccui_Label_4_2_5, ccui_win, value("大跨服范围内，行会等级达到3级，玩家等级达到5转可参与", colour::greenValue, 311));
  UI_WIDGET(ccui_Label_3_1, ccui_win, caption("首次规则：", 277));
  UI_WIDGET(ccui_Label_3_2, ccui_win,
            paragraph("首次皇城战所有行会均为攻城方，以击杀皇城最终BOSS为目标，行会积分排名第一的行会获胜。", 600, 81, 277));
  UI_WIDGET(ccui_Label_3_1_7, ccui_win, caption("活动规则：", 219));
  UI_WIDGET(
      ccui_Label_3_2_7, ccui_win,
      paragraph(
          "攻城方摧毁广场上的6个守卫可激活2号复活点，摧毁台阶前的6个守卫可激活3号复活点。所有守卫死亡后金銮殿开启。击杀金銮殿内的皇城帝尊后，获胜方有15秒时间拾取元宝、红包和药品奖励，活动在皇城帝尊死亡后5分钟内结束。若守城方守护皇城帝尊30分钟，皇城帝尊同样会掉落元宝、红包和药品。",
          600, 130, 219));
  UI_WIDGET(ccui_Label_3_1_7_8, ccui_win, caption("获胜规则：", 89));
  UI_WIDGET(
      ccui_Label_3_2_7_8, ccui_win,
      paragraph(
          "攻城行会以击杀金銮殿中的皇城帝尊为目标，击杀时行会积分排名第一的攻城行会获胜，其余行会按行会积分排名；守城行会只要在活动时间内守住皇城帝尊即可获胜。",
          600, 135, 89));
};

}  // namespace ccs_ui
