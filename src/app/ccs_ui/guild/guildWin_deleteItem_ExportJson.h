#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// One equipment level, with its check box, in the pop-up that destroys equipment by level.
class guildWin_deleteItem_ExportJson final : public AnnotatedLayout {
 public:
  UI_TOP(ccui_root, panel(290, 30));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(290, 30));
  UI_WIDGET(ccui_lv, ccui_win, label("70级", 20, colour::white).at(20, 15, anchor::left));
  UI_WIDGET(ccui_CheckBox, ccui_win, checkBox(look::tick).nineSliced(35, 33).at(241, 15));
};

}  // namespace ccs_ui
