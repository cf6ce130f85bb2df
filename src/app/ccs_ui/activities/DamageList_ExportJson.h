#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The damage board of the dragon-slaying event, shown in its scene: the leading players as rank lines, the player's own rank and
/// damage, the event level and the boss progress.
class DamageList_ExportJson final : public EagerLayout {
  static constexpr ImageDesign separator(float y) { return stretched("task_line.png", 260, 2).scaled(1, 2).at(135, y); }
  static constexpr LabelDesign head(Literal text, float x) { return label(text, 16, colour::columnHeading).at(x, 186); }
  static constexpr LabelDesign line(Literal text, Colour colour, float x, float y) {
    return label(text, 16, colour).at(x, y, anchor::left);
  }
  static constexpr Colour yellow{255, 226, 20};

 public:
  UI_TOP(ccui_root, panel(270, 230));
  UI_WIDGET(ccui_win, ccui_root, panel(270, 230));
  UI_WIDGET(ccui_mainLayer, ccui_win, panel(270, 230));
  UI_WIDGET(ccui_bg, ccui_mainLayer, nineSlice("scene_addtionBg.png", {20, 20, 60, 60}, 270, 230).at(135, 115));
  UI_WIDGET(ccui_bg_0, ccui_mainLayer, stretched(frame::tipTitleBar, 260, 32).at(135, 211));
  UI_WIDGET(ccui_titleLabel, ccui_mainLayer, label("至尊屠龙伤害榜", 18, colour::lightGold).at(135, 211));
  UI_WIDGET(ccui_line1, ccui_mainLayer, separator(173));
  UI_WIDGET(ccui_line2, ccui_mainLayer, separator(79));

  // Over the medal, the name and the value of the rank lines
  UI_WIDGET(ccui_Label_13, ccui_mainLayer, head("排名", 21));
  UI_WIDGET(ccui_Label_13_0, ccui_mainLayer, head("角色名", 104));
  UI_WIDGET(ccui_Label_13_0_1, ccui_mainLayer, head("总输出", 221));
  UI_WIDGET(ccui_Layer, ccui_mainLayer, panel(260, 90).at(5, 81));

  // The player's own lines
  UI_WIDGET(ccui_messageLayer, ccui_mainLayer, panel(300, 100));
  UI_WIDGET(ccui_Label_13_1, ccui_messageLayer, line("我的排名：", yellow, 8, 58));
  UI_WIDGET(ccui_personal_rank, ccui_messageLayer, line("10", yellow, 90, 58));
  UI_WIDGET(ccui_Label_13_1_2, ccui_messageLayer, line("输出：", yellow, 128, 58));
  UI_WIDGET(ccui_personal_attack, ccui_messageLayer, line("99999999", yellow, 176, 58));
  UI_WIDGET(ccui_Label_13_1_0, ccui_messageLayer, line("当前boss进度：", colour::greenValue, 122, 28));
  UI_WIDGET(ccui_number, ccui_messageLayer, line("0/7", colour::greenValue, 236, 28));
  UI_WIDGET(ccui_Label_13_1_0_0, ccui_messageLayer, line("活动等级：", colour::attributeName, 8, 28));
  UI_WIDGET(ccui_activity_lv, ccui_messageLayer, line("10", colour::value, 90, 28));
  UI_WIDGET(ccui_Label_13_1_0_0_1, ccui_messageLayer, line("下一级经验：", colour::attributeName, 122, 28).hidden());
  UI_WIDGET(ccui_next_exp, ccui_messageLayer, line("100/700", colour::value, 218, 28).hidden());

  UI_WIDGET(ccui_tips, ccui_mainLayer, label("6大恶魔都被消灭，活动结束！", 18, colour::white).at(135, 44).hidden());
  UI_WIDGET(ccui_retractBtn, ccui_win, image("scene_left1.png").at(16, 211));  // an image, not a button
};

}  // namespace ccs_ui
