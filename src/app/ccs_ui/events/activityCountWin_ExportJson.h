#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The event hall in its first design: the event tabs in a column on the left, the page of one event on the right. The owner gives
/// the two placeholder pictures their images, stacks the tab entries in `ccui_leftLayer` and puts the page in `ccui_mainLayer`.
class activityCountWin_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(996, 600));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(996, 600).at(1, 0));
  UI_WIDGET(ccui_Image_2, ccui_win, image(frame::placeholder).at(500, 298));  // the background, a placeholder
  UI_WIDGET(ccui_sec_bg1, ccui_win, nineSlice(frame::windowPanel, 196, 513).at(159, 275));
  UI_WIDGET(ccui_sec_bg2, ccui_win, nineSlice(frame::windowPanel, 682, 513).at(604, 275));
  UI_WIDGET(ccui_closeBtn, ccui_win, image(frame::close).at(961, 550).z(2));  // an image, not a button
  UI_WIDGET(ccui_mainLayer, ccui_win, panel(670, 510).at(271, 20).z(1));
  UI_WIDGET(ccui_leftLayer, ccui_win, panel(190, 508).at(65, 22).z(1));
  UI_WIDGET(ccui_Image_16, ccui_win, image(frame::placeholder).at(500, 564));  // the title, a placeholder
};

}  // namespace ccs_ui
