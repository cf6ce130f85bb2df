#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// One item of a synthesis list: its name and count, with the selected background over the normal one as built. It fits the
/// 252-wide list layers of the list columns; its images take no touch.
class equipCreateWin_synthesis_label_ExportJson final : public AnnotatedLayout {
 public:
  UI_TOP(ccui_root, panel(234, 40));
  UI_WIDGET(ccui_win, ccui_root, panel(234, 40));
  UI_WIDGET(ccui_Image_item, ccui_win, nineSlice("com_wayBg2.png", {140, 20, 80, 1}, 234, 40).at(117, 20));
  UI_WIDGET(ccui_Image_chose, ccui_win, nineSlice("com_wayBg1.png", {140, 20, 80, 1}, 234, 40).at(117, 20));  // selected
  UI_WIDGET(ccui_Label_itemName, ccui_win, label("装备名字", 18, colour::white).at(88, 20));
  UI_WIDGET(ccui_Label_count, ccui_win, label("（999）", 18, colour::greenValue).at(188, 20));
};

}  // namespace ccs_ui
