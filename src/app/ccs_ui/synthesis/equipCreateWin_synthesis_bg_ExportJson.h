#pragma once

#include "ccs_ui/designs/synthesis_parts.h"

namespace ccs_ui {

/// A list column beside the synthesis page: the synthesis list with the tabs "强化", "宝石" and "其他" and the filter, and over it a
/// pair of lists with a hidden switch "升 星" / "升 钻" and two hidden pairs of get-way buttons. As built, the second list's
/// background covers the others; the owner hides what it does not show. Its buttons are push buttons.
class equipCreateWin_synthesis_bg_ExportJson final : public EagerLayout {
  static constexpr PushButtonDesign tab(Literal caption, float x) {
    return pushButton(synthesis::choiceTab, caption).nineSliced(80, 45).at(x, 474);
  }
  static constexpr PushButtonDesign way(Literal frame, float y) { return pushButton({frame}).at(100, y); }

 public:
  UI_TOP(ccui_root, panel(254, 500));
  UI_WIDGET(ccui_win, ccui_root, panel(254, 500));

  UI_WIDGET(ccui_composeLayer, ccui_win, panel(254, 500));
  UI_WIDGET(ccui_Bg, ccui_composeLayer, nineSlice(frame::innerPanel, 254, 404).at(127, 246));
  UI_WIDGET(ccui_CheckBox, ccui_composeLayer, synthesis::filterBox(24, 22));
  UI_WIDGET(ccui_Label, ccui_composeLayer, label(synthesis::filterCaption, 18, colour::body).at(46, 22, anchor::left));
  UI_WIDGET(ccui_layer, ccui_composeLayer, panel(252, 394).at(1, 49));
  UI_WIDGET(ccui_choiceBtn1, ccui_composeLayer, tab("强化", 43));
  UI_WIDGET(ccui_choiceBtn2, ccui_composeLayer, tab("宝石", 127));
  UI_WIDGET(ccui_choiceBtn3, ccui_composeLayer, tab("其他", 211));

  // The list pair
  UI_WIDGET(ccui_Bg1, ccui_win, nineSlice(frame::innerPanel, 254, 500).at(127, 250));
  UI_WIDGET(ccui_layer1, ccui_win, panel(252, 494).at(1, 3));
  UI_WIDGET(ccui_starup, ccui_win, pushButton(synthesis::choiceSwitch, "升 星").at(65, 474).hidden());
  UI_WIDGET(ccui_diamondup, ccui_win, pushButton(synthesis::choiceSwitch, "升 钻").at(189, 474).hidden());
  UI_WIDGET(ccui_Bg2, ccui_win, nineSlice(frame::innerPanel, 254, 500).at(127, 250));
  UI_WIDGET(ccui_layer2, ccui_win, panel(252, 400).at(1, 97));

  UI_WIDGET(ccui_wayLayer1, ccui_win, panel(200, 70).at(27, 15).hidden());
  UI_WIDGET(ccui_wayBtn, ccui_wayLayer1, way("equipsCommon_way1.png", 52));
  UI_WIDGET(ccui_wayBtn2, ccui_wayLayer1, way("equipsCommon_way2.png", 18));
  UI_WIDGET(ccui_wayLayer2, ccui_win, panel(200, 70).at(27, 15).hidden());
  UI_WIDGET(ccui_wayBtn3, ccui_wayLayer2, way("equipsCommon_way1.png", 52));
  UI_WIDGET(ccui_wayBtn4, ccui_wayLayer2, way("equipsCommon_way3.png", 18));
};

}  // namespace ccs_ui
