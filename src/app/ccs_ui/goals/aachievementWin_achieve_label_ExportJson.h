#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// One achievement in the second design, 650 wide: two text layers at the left, one with the name and progress, the other with a
/// title over them, both shown at first; two reward slots, and a claim button under the done stamp.
class aachievementWin_achieve_label_ExportJson final : public ReportingLayout {
  static constexpr ImageDesign rewardSlot(float x) { return image(frame::itemSlot).lateSize(70, 70).at(x, 42); }
  static constexpr LabelDesign name(float x, float y) { return label("击败阿飞1次", 18, colour::body).at(x, y, anchor::left); }
  static constexpr LabelDesign progress(float x, float y) { return label("（1/1）", 18, colour::lightGold).at(x, y, anchor::left); }

 public:
  UI_REPORTING(aachievementWin_achieve_label_ExportJson, "commonUI0", "achievementWin0");

  UI_TOP(ccui_root, panel(650, 87).tag(24));
  UI_WIDGET(ccui_win, ccui_root, panel(650, 87).tag(25));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(frame::itemCard, 650, 87).at(0, 0, anchor::bottomLeft).tag(26));
  UI_WIDGET(ccui_item1, ccui_win, rewardSlot(381).tag(36));
  UI_WIDGET(ccui_item2, ccui_win, rewardSlot(470).tag(37));
  UI_WIDGET(ccui_btn, ccui_win, pushButton(look::button106, "领 取").at(588, 42).tag(38));

  UI_WIDGET(ccui_normalLayer, ccui_win, panel(345, 87).tag(39));
  UI_WIDGET(ccui_Label1, ccui_normalLayer, name(15, 45).tag(34));
  UI_SHADOWED(ccui_Label_count, ccui_normalLayer, progress(123, 44).tag(43));

  UI_WIDGET(ccui_hideLayer, ccui_win, panel(345, 87).tag(41));
  UI_WIDGET(ccui_Label_title, ccui_hideLayer, label("击败阿飞的男人", 20, colour::ruleHeading).at(81, 65).tag(35));
  UI_WIDGET(ccui_Label1_0, ccui_hideLayer, name(11, 31).tag(46));
  UI_WIDGET(ccui_Label_count, ccui_hideLayer, progress(119, 31).tag(47));

  UI_WIDGET(ccui_Image_done, ccui_win, image("con_stamp1.png").lateSize(85, 70).at(608, 47).tag(48));
};

}  // namespace ccs_ui
