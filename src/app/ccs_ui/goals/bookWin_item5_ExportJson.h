#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// One condition line of the wide unlock conditions tip: the condition, the progress and whether it is reached.
class bookWin_item5_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(330, 33));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(330, 33));
  UI_WIDGET(ccui_Label1, ccui_win, label("天魔神殿1星", 16, colour::attributeName).at(26, 16, anchor::left));
  UI_WIDGET(ccui_Label2, ccui_win, label("（10/10）", 16, colour::brightGreen).at(177, 16));
  UI_WIDGET(ccui_Label3, ccui_win, label("已达成", 16, colour::brightGreen).at(265, 15));
};

}  // namespace ccs_ui
