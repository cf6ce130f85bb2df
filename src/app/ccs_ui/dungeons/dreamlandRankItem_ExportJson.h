#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// One player of the Dreamland's exploration ranking, for the list area of the ranking window: place, name and explored rooms.
class dreamlandRankItem_ExportJson final : public ReportingLayout {
 public:
  UI_REPORTING(dreamlandRankItem_ExportJson, "commonUI0", "dreamlandWin0");

  UI_TOP(ccui_root, panel(314, 32).tag(342));
  UI_WIDGET(ccui_win, ccui_root, panel(314, 32).tag(400));
  UI_WIDGET(ccui_rankLabel, ccui_win, label("1", 18, colour::listHeading).at(23, 16).tag(401));
  UI_WIDGET(ccui_nameLabel, ccui_win, label("姓名姓名姓名", 18, colour::headingCream).at(126, 16).tag(403));
  UI_WIDGET(ccui_numLabel, ccui_win, label("80", 18, colour::headingCream).at(257, 16).tag(405));
};

}  // namespace ccs_ui
