#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// One choice in the choose-one gift dialog. The owner shows the material in `ccui_win`, and keeps the choice to one cell.
class giftChooseWin_ExportJson final : public ReportingLayout {
 public:
  UI_REPORTING(giftChooseWin_ExportJson, "commonUI0", "bagWin0");

  UI_TOP(ccui_root, panel(70, 140).tag(18891));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(70, 140).tag(18892));
  UI_WIDGET(ccui_checkBox, ccui_root, checkBox({"com_checkbox_false.png", "com_checkbox_true.png"}).at(34, 31).tag(18893));
};

}  // namespace ccs_ui
