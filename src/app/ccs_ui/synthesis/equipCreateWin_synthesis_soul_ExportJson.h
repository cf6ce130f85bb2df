#pragma once

#include "ccs_ui/designs/synthesis_parts.h"

namespace ccs_ui {

/// A column that holds only a pair of lists, the second hidden, with a hidden switch whose two buttons "打 造" and "升 星" share one
/// spot, and a hidden get-way button.
class equipCreateWin_synthesis_soul_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(254, 500));
  UI_WIDGET(ccui_win, ccui_root, panel(254, 500));
  UI_WIDGET(ccui_Bg1, ccui_win, nineSlice(frame::innerPanel, 254, 500).at(127, 250));
  UI_WIDGET(ccui_layer1, ccui_win, panel(252, 490).at(1, 5));
  UI_WIDGET(ccui_starup, ccui_win, appButton(synthesis::choiceSwitch, "打 造").at(65, 474).hidden());
  UI_WIDGET(ccui_diamondup, ccui_win, appButton(synthesis::choiceSwitch, "升 星").at(65, 474).hidden());
  UI_WIDGET(ccui_Bg2, ccui_win, nineSlice(frame::innerPanel, 254, 450).at(127, 225).hidden());
  UI_WIDGET(ccui_layer2, ccui_win, panel(252, 392).at(1, 50).hidden());
  UI_WIDGET(ccui_wayBtn, ccui_win, appButton(look::itemWayNormal).at(127, 25).hidden());
};

}  // namespace ccs_ui
