#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// A category column: five tabs "宝石", "魂晶", "龙晶", "暗晶" and "其他" over a separator and one list. The fifth tab, the separator
/// and the list reach past the 310-wide window into the wider top panel.
class equipCreateWin_synthesis_bg3_ExportJson final : public EagerLayout {
  static constexpr ButtonLook category{"equipCreateWin_synthesis_btn1.png", "equipCreateWin_synthesis_btn2.png",
                                       "equipCreateWin_synthesis_btn2.png", 22, colour::listHeading};
  static constexpr AppButtonDesign tab(Literal caption, float x) { return appButton(category, caption).at(x, 489); }

 public:
  UI_TOP(ccui_root, panel(358, 515));
  UI_WIDGET(ccui_win, ccui_root, panel(310, 515));
  UI_WIDGET(ccui_composeLayer, ccui_win, panel(310, 500));
  UI_WIDGET(ccui_Bg_0, ccui_composeLayer, nineSlice(frame::windowPanel, 310, 515).at(155, 257.5).hidden());
  UI_WIDGET(ccui_Bg, ccui_composeLayer, stretched("equipCreateBG4_line.png", 350, 2).at(179, 465));  // the separator
  UI_WIDGET(ccui_layer, ccui_composeLayer, panel(350, 464).at(4, 0));
  UI_WIDGET(ccui_choiceBtn1, ccui_composeLayer, tab("宝石", 39));
  UI_WIDGET(ccui_choiceBtn2, ccui_composeLayer, tab("魂晶", 109));
  UI_WIDGET(ccui_choiceBtn3, ccui_composeLayer, tab("龙晶", 179));
  UI_WIDGET(ccui_choiceBtn4, ccui_composeLayer, tab("暗晶", 249));
  UI_WIDGET(ccui_choiceBtn5, ccui_composeLayer, tab("其他", 319));
};

}  // namespace ccs_ui
