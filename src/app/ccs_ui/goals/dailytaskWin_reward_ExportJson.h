#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// A strip of rewards of the daily tasks: a background and a holder for the reward items.
class dailytaskWin_reward_ExportJson final : public ReportingLayout {
 public:
  UI_REPORTING(dailytaskWin_reward_ExportJson, "commonUI0", "dailytaskWin0");

  UI_TOP(ccui_root, panel(470, 120).tag(529));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(470, 120).tag(530));
  UI_WIDGET(ccui_bg, ccui_win, image("dailytaskWin_bg.png").lateSize(472, 117).at(232, 60).tag(531));
  UI_WIDGET(ccui_Layer, ccui_win, panel(300, 100).at(232, 61, anchor::centre).tag(532));
};

}  // namespace ccs_ui
