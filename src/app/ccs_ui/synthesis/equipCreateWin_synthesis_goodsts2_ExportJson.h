#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The framed list of materials that can be devoured, without tabs. Its title and arrow start hidden; the label over the list is
/// the owner's to write.
class equipCreateWin_synthesis_goodsts2_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(310, 510));
  UI_WIDGET(ccui_win, ccui_root, panel(310, 510));
  UI_WIDGET(ccui_Bg2, ccui_win, nineSlice(frame::windowPanel, 310, 510).at(155, 255));
  UI_WIDGET(ccui_guanbi, ccui_win, image("com_arrow3.png").rotated(-90).at(155, 505).hidden());
  UI_WIDGET(ccui_nametips, ccui_win, label("可被吞噬材料", 18, colour::white).at(155, 482).hidden());
  UI_WIDGET(ccui_layer, ccui_win, panel(310, 492));
  UI_WIDGET(ccui_Bg3, ccui_win, label("Text Label", 20, colour::white).at(155, 246));  // a label
};

}  // namespace ccs_ui
