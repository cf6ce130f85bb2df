#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The page of the daily activities, for the activity hall's page area: a framed list area that takes one row per activity.
class activitDailyWin_ExportJson final : public ReportingLayout {
 public:
  UI_REPORTING(activitDailyWin_ExportJson, "commonUI0", "activityWin0");

  UI_TOP(ccui_root, panel(617, 512).tag(2));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(618, 504).at(0, 4).tag(3));
  UI_WIDGET(ccui_Image_3, ccui_win, nineSlice(frame::innerPanel, 618, 504).at(309, 252).tag(4));
  UI_WIDGET(ccui_mainLayer, ccui_win, panel(618, 504).tag(5));
};

}  // namespace ccs_ui
