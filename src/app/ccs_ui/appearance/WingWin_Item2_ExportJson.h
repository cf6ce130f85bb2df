#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// One stage in the column of the wing transform page: a head frame with an empty layer for the stage's picture, the stage's name
/// along the bottom, and the chosen frame, which the cell builds shown.
class WingWin_Item2_ExportJson final : public ReportingLayout {
 public:
  UI_REPORTING(WingWin_Item2_ExportJson, "commonUI0", "WingWin0");

  UI_TOP(ccui_root, panel(92, 93).tag(1614));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(92, 93).tag(1615));
  UI_WIDGET(ccui_Image_2, ccui_win, image("com_head2.png").lateSize(92, 93).at(46, 46).tag(1616));
  UI_WIDGET(ccui_choose, ccui_win, image("com_head3.png").lateSize(120, 107).at(46, 46).tag(1618));
  UI_WIDGET(ccui_headLayer, ccui_win, panel(50, 50).at(46, 54, anchor::centre).tag(1619));
  UI_WIDGET(ccui_name, ccui_win, label("一阶幻化", 18, colour::ruleHeading).at(46, 12).tag(1620));
};

}  // namespace ccs_ui
