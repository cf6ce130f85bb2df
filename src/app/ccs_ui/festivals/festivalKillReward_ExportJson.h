#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The rewards of one place of the festival kill ranking: the place's title on a plate, over the band where the owner shows the
/// goods.
class festivalKillReward_ExportJson final : public ReportingLayout {
 public:
  UI_REPORTING(festivalKillReward_ExportJson, "commonUI0", "festivalActivityWin0");

  UI_TOP(ccui_root, panel(447, 129).tag(63));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(447, 129).tag(64));
  UI_WIDGET(ccui_Image_2, ccui_win, image("festival_titleBg2.png").lateSize(311, 27).at(155, 113).tag(65));
  UI_WIDGET(ccui_titleLabel, ccui_win, label("第一名", 18, colour::captionLight).at(48, 113).tag(66));
  UI_WIDGET(ccui_line, ccui_win, image("festival_line2.png").lateSize(421, 3).at(220, 5).tag(69));
};

}  // namespace ccs_ui
