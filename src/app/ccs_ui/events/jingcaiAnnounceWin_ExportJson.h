#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The announcement page of the featured events: a heading and a divider over an empty area where the owner puts the text. Its
/// window is 688 wide, 4 points wider than the page on each side; it fits the page area of the newer event hall.
class jingcaiAnnounceWin_ExportJson final : public ReportingLayout {
 public:
  UI_REPORTING(jingcaiAnnounceWin_ExportJson, "commonUI0", "jingcaihuodongWin0");

  UI_TOP(ccui_root, panel(680, 413).tag(1054));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(688, 413).at(-4, 0).tag(1055));
  UI_WIDGET(ccui_Image_14, ccui_win, image("GUI/image.png").lateSize(80, 80).at(344, 382).tag(1133));  // the editor's default image
  UI_WIDGET(ccui_mainLayer, ccui_win, panel(688, 350).at(3, 352, anchor::topLeft).tag(1061));
  UI_WIDGET(ccui_titleLabel, ccui_win, label("活动公告", 24, colour::headingAmber).at(344, 382).tag(1058));
  UI_WIDGET(ccui_Image_13, ccui_win, image("jchd_line.png").lateSize(676, 3).at(342, 355).tag(1132));
};

}  // namespace ccs_ui
