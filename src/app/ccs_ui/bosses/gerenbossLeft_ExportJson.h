#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The side panel inside the personal boss dungeon: the dungeon time left and the bosses left, with a fold arrow along its left
/// edge that stays when the owner folds the panel away.
class gerenbossLeft_ExportJson final : public ReportingLayout {
 public:
  UI_REPORTING(gerenbossLeft_ExportJson, "commonUI0", "monsterAttackWin0");

  UI_TOP(ccui_root, panel(254, 248).tag(49));
  UI_WIDGET(ccui_win, ccui_root, panel(254, 248).tag(50));
  UI_WIDGET(ccui_mainLayer, ccui_win, panel(254, 248).tag(64));
  UI_WIDGET(ccui_bg, ccui_mainLayer, image("monsterAttack_bg3.png").lateSize(219, 248).at(142, 124).tag(51));
  UI_WIDGET(ccui_label1, ccui_mainLayer, label("副本剩余时间：", 18, colour::beigeText).at(40, 139, anchor::left).tag(72));
  UI_WIDGET(ccui_timeLabel, ccui_mainLayer, label("00:59:59", 18, colour::white).at(201, 139).tag(73));
  UI_WIDGET(ccui_label2, ccui_mainLayer, label("BOSS剩余数量：", 18, colour::beigeText).at(40, 110, anchor::left).tag(75));
  UI_WIDGET(ccui_number1, ccui_mainLayer, label("99", 18, colour::white).at(201, 110).tag(173));
  UI_WIDGET(ccui_retractBtn, ccui_win, image("com_arrow.png").lateSize(35, 234).at(17, 118).tag(63));  // an image, not a button
};

}  // namespace ccs_ui
