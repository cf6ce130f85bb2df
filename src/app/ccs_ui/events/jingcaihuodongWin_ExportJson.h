#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The newer event hall: the event tabs on the left, the page of one event on the right. The owner stacks the tabs in
/// `ccui_leftLayer` and puts the page, 690 wide at most, in `ccui_mainLayer`.
class jingcaihuodongWin_ExportJson final : public ReportingLayout {
 public:
  UI_REPORTING(jingcaihuodongWin_ExportJson, "commonUI0", "jingcaihuodongWin0");

  UI_TOP(ccui_root, panel(996, 600).tag(1040));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(996, 600).tag(1041));
  UI_WIDGET(ccui_Image_2, ccui_win, image("jingcaihuodongWin_bg1.png").lateSize(996, 599).at(501, 301).tag(1042));
  UI_WIDGET(ccui_Image_3, ccui_win, stretched("jchd_titleText.png", 252, 54).at(510, 546).tag(1043));
  UI_WIDGET(ccui_closeBtn, ccui_win, image(frame::close).lateSize(45, 45).at(960, 552).tag(1044));  // an image, not a button
  UI_WIDGET(ccui_leftbg, ccui_win, stretched("GUI/image.png", 169, 416).at(209, 289).tag(1045));    // the editor's default image
  UI_WIDGET(ccui_mainLayer, ccui_win, panel(690, 480).at(236, 56).tag(1050));
  UI_WIDGET(ccui_leftLayer, ccui_win, panel(192, 480).at(41, 53).tag(1052));
};

}  // namespace ccs_ui
