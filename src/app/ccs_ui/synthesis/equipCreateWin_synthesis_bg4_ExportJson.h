/*
 * Builds a list column in which everything visible hangs from one inner layer, so hiding that
 * layer hides the whole column. The list takes the height that the hidden tabs would need.
 */
#pragma once

#include "ccs_ui/designs/synthesis_parts.h"

namespace ccs_ui {

/// A framed list column with the filter at the bottom. Its four tabs "强化", "宝石", "水晶" and "其他" are hidden.
class equipCreateWin_synthesis_bg4_ExportJson final : public EagerLayout {
  // Tabs 76 wide stand 77 apart: centres 40 to 271 cover x 2 to 309 of the 310 available, so a
  // fifth would not fit.
  static constexpr AppButtonDesign tab(Literal caption, float x) {
    return appButton(synthesis::choiceTab, caption).nineSliced(76, 45).at(x, 480).hidden();
  }

 public:
  UI_TOP(ccui_root, panel(310, 515));
  UI_WIDGET(ccui_win, ccui_root, panel(310, 515));
  UI_WIDGET(ccui_composeLayer, ccui_win, panel(310, 500));
  UI_WIDGET(ccui_Bg_0, ccui_composeLayer, nineSlice(frame::windowPanel, 310, 515).at(155, 257.5));
  UI_WIDGET(ccui_Bg, ccui_composeLayer, nineSlice(frame::innerPanel, 310, 444).at(155, 275));
  UI_WIDGET(ccui_CheckBox, ccui_composeLayer, synthesis::filterBox(30, 28));
  UI_WIDGET(ccui_Label, ccui_composeLayer, label(synthesis::filterCaption, 18, colour::body).at(52, 28, anchor::left));
  // Keeps 5 inside the inner panel above and below: 58 to 492 against 53 to 497. The tabs start at
  // 457.5, within this range.
  UI_WIDGET(ccui_layer, ccui_composeLayer, panel(306, 434).at(2, 58));
  UI_WIDGET(ccui_choiceBtn1, ccui_composeLayer, tab("强化", 40));
  UI_WIDGET(ccui_choiceBtn2, ccui_composeLayer, tab("宝石", 117));
  UI_WIDGET(ccui_choiceBtn3, ccui_composeLayer, tab("水晶", 194));
  UI_WIDGET(ccui_choiceBtn4, ccui_composeLayer, tab("其他", 271));
};

}  // namespace ccs_ui
