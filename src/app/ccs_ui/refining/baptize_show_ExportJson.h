#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// One attribute line that a refine has gained, its name and value in white; four fit the container of the refine result prompt.
class baptize_show_ExportJson final : public ReportingLayout {
 public:
  UI_REPORTING(baptize_show_ExportJson, "commonUI0", "inheritanceWin0");

  UI_TOP(ccui_root, panel(188, 28).tag(165));
  UI_WIDGET(ccui_win, ccui_root, panel(188, 28).tag(166));
  UI_WIDGET(ccui_Image_2, ccui_win, image("com_listbg32.png").lateSize(188, 28).at(94, 13).tag(167));
  UI_WIDGET(ccui_baptize_name, ccui_win, label("最大魔法攻击:", 20, colour::white).at(5, 14, anchor::left).tag(168));
  UI_WIDGET(ccui_baptize_number, ccui_win, label("9999", 20, colour::white).at(133, 14, anchor::left).tag(169));
};

}  // namespace ccs_ui
