#pragma once

#include "ccs_ui/designs/synthesis_parts.h"

namespace ccs_ui {

/// A list column beside the synthesis page: the synthesis list with the filter and no tabs, and over it a pair of lists with a
/// hidden switch "打 造" / "升 星" and a hidden get-way button. The first list's background covers the synthesis list, all but
/// the filter's caption.
class equipCreateWin_synthesis_bg2_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(254, 500));
  UI_WIDGET(ccui_win, ccui_root, panel(254, 500));
  UI_WIDGET(ccui_Bg, ccui_win, nineSlice(frame::innerPanel, 254, 448).at(127, 274));
  UI_WIDGET(ccui_CheckBox, ccui_win, synthesis::filterBox(24, 24));
  UI_WIDGET(ccui_Label, ccui_win, label(synthesis::filterCaption, 18, colour::body).at(46, 24, anchor::left));
  UI_WIDGET(ccui_layer, ccui_win, panel(252, 444).at(1, 52));

  // The list pair
  UI_WIDGET(ccui_Bg1, ccui_win, nineSlice(frame::innerPanel, 254, 500).at(127, 250));
  UI_WIDGET(ccui_layer1, ccui_win, panel(252, 494).at(1, 3));
  UI_WIDGET(ccui_starup, ccui_win, appButton(synthesis::choiceSwitch, "打 造").at(65, 474).hidden());
  UI_WIDGET(ccui_diamondup, ccui_win, appButton(synthesis::choiceSwitch, "升 星").at(189, 474).hidden());
  UI_WIDGET(ccui_Bg2, ccui_win, nineSlice(frame::innerPanel, 254, 450).at(127, 225).hidden());
  UI_WIDGET(ccui_layer2, ccui_win, panel(252, 490).at(1, 5));
  UI_WIDGET(ccui_wayBtn, ccui_win, appButton(look::itemWayNormal).at(127, 25).hidden());
};

}  // namespace ccs_ui
