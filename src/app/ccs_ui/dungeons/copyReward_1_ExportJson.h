#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The pop-up over the whole screen when a dungeon is cleared: the victory picture, the reward title, an empty panel for the
/// reward item and the hint that a tap anywhere closes it. It dims nothing behind it.
class copyReward_1_ExportJson final : public ReportingLayout {
 public:
  UI_REPORTING(copyReward_1_ExportJson, "hangUpMap0", "copy");

  UI_TOP(ccui_root, panel(960, 640).tag(3));
  UI_WIDGET(ccui_win, ccui_root, panel(960, 640).tag(5));
  UI_WIDGET(ccui_Image_3, ccui_win, image("hangUp_winPic.png").lateSize(458, 226).at(498, 475).tag(6));
  UI_WIDGET(ccui_Image_5, ccui_win, image("copy_rewardTitle.png").lateSize(119, 25).at(493, 333).tag(8));
  UI_WIDGET(ccui_item, ccui_win, panel(78, 78).at(491, 272).tag(12));  // the reward item
  UI_WIDGET(ccui_attention, ccui_win, label("点击屏幕任意位置关闭", 20, colour::white).at(496, 127).tag(13));
};

}  // namespace ccs_ui
