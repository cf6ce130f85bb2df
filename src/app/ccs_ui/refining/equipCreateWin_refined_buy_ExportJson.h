#pragma once

#include "ccs_ui/designs/forge_parts.h"

namespace ccs_ui {

/// The refine tab's slot chooser with two toggles, "主装" and "特装", over ten slot holders: slots 1 to 5 down the left column and
/// 6 to 10 down the right. The toggles stand above the panel's top edge.
class equipCreateWin_refined_buy_ExportJson final : public ReportingLayout {
  static constexpr PanelDesign holder(float x, float y) { return panel(65, 65).at(x, y); }
  static constexpr PushButtonDesign toggle(Literal caption, float x) {
    return pushButton({forge::choice.normal, forge::choice.pressed, {}, 22, colour::listHeading}, caption).at(x, 413);
  }

 public:
  UI_REPORTING(equipCreateWin_refined_buy_ExportJson, "commonUI0", "equipCreateWin0", "equipCreateWin_refined0");

  UI_TOP(ccui_root, panel(243, 387).tag(102));
  UI_WIDGET(ccui_win, ccui_root, panel(243, 387).tag(103));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(frame::bagPanel, 243, 387).at(122, 197).tag(105));
  UI_WIDGET(ccui_btn_normal, ccui_win, toggle("主装", 62).tag(125));
  UI_WIDGET(ccui_btn_special, ccui_win, toggle("特装", 183).tag(127));

  UI_WIDGET(ccui_itemLayer1, ccui_win, holder(28, 317).tag(224));
  UI_WIDGET(ccui_itemLayer2, ccui_win, holder(28, 241).tag(226));
  UI_WIDGET(ccui_itemLayer3, ccui_win, holder(28, 165).tag(227));
  UI_WIDGET(ccui_itemLayer4, ccui_win, holder(28, 88).tag(228));
  UI_WIDGET(ccui_itemLayer5, ccui_win, holder(28, 12).tag(229));
  UI_WIDGET(ccui_itemLayer6, ccui_win, holder(148, 317).tag(230));
  UI_WIDGET(ccui_itemLayer7, ccui_win, holder(148, 241).tag(231));
  UI_WIDGET(ccui_itemLayer8, ccui_win, holder(148, 165).tag(232));
  UI_WIDGET(ccui_itemLayer9, ccui_win, holder(148, 88).tag(233));
  UI_WIDGET(ccui_itemLayer10, ccui_win, holder(148, 12).tag(234));
};

}  // namespace ccs_ui
