#pragma once

#include "ccs_ui/designs/synthesis_parts.h"

namespace ccs_ui {

/// The list of materials that can be devoured, with the series tabs "主 装", "魂 装", "神 龙" and "暗 黑" over a separator. Its
/// frame, title and arrow start hidden; the label over the list is the owner's to write.
class equipCreateWin_synthesis_goodsts_ExportJson final : public EagerLayout {
  static constexpr AppButtonDesign series(Literal caption, float x) {
    return appButton(synthesis::choiceSwitch, caption).nineSliced(76, 45).at(x, 480);
  }

 public:
  UI_TOP(ccui_root, panel(310, 510));
  UI_WIDGET(ccui_win, ccui_root, panel(310, 510));
  UI_WIDGET(ccui_Bg2, ccui_win, nineSlice(frame::windowPanel, 310, 510).at(155, 255).hidden());
  UI_WIDGET(ccui_guanbi, ccui_win, image("com_arrow3.png").rotated(-90).at(155, 505).hidden());
  UI_WIDGET(ccui_nametips, ccui_win, label("可被吞噬材料", 18, colour::white).at(155, 482).hidden());
  UI_WIDGET(ccui_layer, ccui_win, panel(310, 446));
  UI_WIDGET(ccui_Bg3, ccui_win, label("Text Label", 20, colour::white).at(155, 223));  // a label
  UI_WIDGET(ccui_btn1, ccui_win, series("主 装", 40));
  UI_WIDGET(ccui_btn2, ccui_win, series("魂 装", 117));
  UI_WIDGET(ccui_btn3, ccui_win, series("神 龙", 194));
  UI_WIDGET(ccui_btn4, ccui_win, series("暗 黑", 271));
  UI_WIDGET(ccui_Bg2_0, ccui_win, stretched(frame::line, 310, 2).at(155, 451));
};

}  // namespace ccs_ui
