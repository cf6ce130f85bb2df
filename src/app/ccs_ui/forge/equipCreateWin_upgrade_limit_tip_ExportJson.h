#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The line that a slot's enhance level has reached its limit, with the rebirth and level that unlock more on a second line:
/// "（角色2转解锁强化到40级）" from five labels, each centred on a fixed point, so that the owner writes the two values alone.
class equipCreateWin_upgrade_limit_tip_ExportJson final : public ReportingLayout {
  static constexpr LabelDesign part(Literal text, float x) { return label(text, 16, {248, 25, 25}).at(x, 13); }

 public:
  UI_REPORTING(equipCreateWin_upgrade_limit_tip_ExportJson, "commonUI0", "equipCreateWin0", "equipCreateWin_upgrade0");

  UI_TOP(ccui_root, panel(212, 56).tag(75));
  UI_WIDGET(ccui_win, ccui_root, panel(212, 56).tag(76));
  UI_WIDGET(ccui_Label_2, ccui_win, label("已达上限", 20, colour::greenValue).at(104, 37).tag(77));
  UI_WIDGET(ccui_Label_3, ccui_win, part("（角色", 23).tag(78));
  UI_WIDGET(ccui_Label_num, ccui_win, part("2", 53).tag(80));
  UI_WIDGET(ccui_Label_3_1, ccui_win, part("转解锁强化到", 105).tag(81));
  UI_WIDGET(ccui_Label_level, ccui_win, part("40", 164).tag(82));
  UI_WIDGET(ccui_Label_3_3, ccui_win, part("级）", 189).tag(83));
};

}  // namespace ccs_ui
