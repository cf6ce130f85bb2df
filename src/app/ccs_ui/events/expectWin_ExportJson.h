#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The coming-soon page of the featured events: one picture over the whole page. At 861 wide it is wider than the page area of
/// every event hall.
class expectWin_ExportJson final : public ReportingLayout {
 public:
  UI_REPORTING(expectWin_ExportJson, "commonUI0", "jingcaihuodongWin0");

  UI_TOP(ccui_root, panel(861, 413).tag(18692));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(861, 413).at(1, -1).tag(18694));
  UI_WIDGET(ccui_scz_bg, ccui_win, image("new_skill.png").lateSize(848, 399).at(431, 210).tag(18695));
  UI_WIDGET(ccui_line, ccui_win, stretched("GUI/image.png", 861, 3).at(428, 8).hidden().tag(18696));  // the editor's default image
};

}  // namespace ccs_ui
