#pragma once

#include "ccs_ui/designs/forge_parts.h"

namespace ccs_ui {

/// The refine tab's slot chooser with three toggles, which read "主装", "特装", "神装" from left to right, over ten slot holders, and
/// the goal picture with its text over the foot of the grid (an image, not a button).
class equipCreateWin_refined_chose_ExportJson final : public ReportingLayout {
  static constexpr PanelDesign holder(float x, float y) { return panel(65, 65).at(x, y); }
  static constexpr PushButtonDesign toggle(Literal caption, float x) { return pushButton(forge::choice, caption).sized(80, 45).at(x, 413); }

 public:
  UI_REPORTING(equipCreateWin_refined_chose_ExportJson, "commonUI0", "equipsCommon0", "equipCreateWin_refined0");

  UI_TOP(ccui_root, panel(243, 387).tag(102));
  UI_WIDGET(ccui_win, ccui_root, panel(243, 387).tag(103));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(frame::innerPanel, 243, 387).at(122, 197).tag(105));
  UI_WIDGET(ccui_btn_normal, ccui_win, toggle("主装", 42).tag(125));
  UI_WIDGET(ccui_btn_special, ccui_win, toggle("神装", 202).tag(127));  // on the right
  UI_WIDGET(ccui_btn_god, ccui_win, toggle("特装", 122).tag(520));      // in the middle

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

  UI_WIDGET(ccui_goalBtn, ccui_win, image(look::button137.normal).lateSize(137, 58).at(123, 38).tag(567));
  UI_WIDGET(ccui_goalLabel, ccui_goalBtn, label("Text Label", 20, colour::white).at(68.5F, 29).tag(568));
};

}  // namespace ccs_ui
