#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// One item of a synthesis list, for the 306-wide list layers: its name from a fixed start and its count, with the selected
/// background over the normal one as built.
class equipCreateWin_synthesis_label3_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(280, 40));
  UI_WIDGET(ccui_win, ccui_root, panel(280, 40));
  UI_WIDGET(ccui_Image_item, ccui_win, nineSlice("com_wayBg2.png", {140, 20, 80, 1}, 280, 40).at(140, 20));
  UI_WIDGET(ccui_Image_chose, ccui_win, nineSlice("com_wayBg1.png", {140, 20, 80, 1}, 280, 40).at(140, 20));  // selected
  UI_WIDGET(ccui_Label_itemName, ccui_win, label("装备名字", 18, colour::white).at(28, 20, anchor::left));
  UI_WIDGET(ccui_Label_count, ccui_win, label("（999）", 18, colour::greenValue).at(226, 20));
};

}  // namespace ccs_ui
