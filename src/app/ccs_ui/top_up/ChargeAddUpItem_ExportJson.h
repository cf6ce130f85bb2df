#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// One reward row for the item layer of the top-up events window: a description, four slots, a player's name and a claim button.
class ChargeAddUpItem_ExportJson final : public ReportingLayout {
  static constexpr ButtonLook claim{"com_btnStyle3N.png", "com_btnStyle3N.png", "com_btnStyle3D.png", 24, colour::white};
  static constexpr ImageDesign slot(float x) { return image("com_bagItemBg.png").lateSize(78, 78).at(x, 50); }

 public:
  UI_REPORTING(ChargeAddUpItem_ExportJson, "commonUI0", "ChargeAddUpWin0");

  UI_TOP(ccui_root, panel(650, 130).tag(22));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(650, 130).tag(23));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice("mainFrameBg8.png", {18, 18, 1, 1}, 650, 130).at(324, 66).tag(24));
  UI_WIDGET(ccui_goods1, ccui_win, slot(54).tag(26));
  UI_WIDGET(ccui_goods2, ccui_win, slot(143).tag(28));
  UI_WIDGET(ccui_goods3, ccui_win, slot(232).tag(29));
  UI_WIDGET(ccui_goods4, ccui_win, slot(322).tag(30));
  UI_WIDGET(ccui_getBtn, ccui_win, pushButton(claim, "领取").at(580, 38).tag(31));
  UI_WIDGET(ccui_content, ccui_win, label("这些是活动的描述", 18, {193, 174, 144}).at(14, 108, anchor::left).tag(25));
  UI_WIDGET(ccui_name, ccui_win, label("玩家名字", 22, colour::rankingName).at(577, 94).tag(32));
};

}  // namespace ccs_ui
