#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// One growth goal, as wide as the list area of the growth goals window: the goal and its progress, three reward slots, and a
/// claim button where the claimed stamp shows, hidden at first.
class grow_goalItem_ExportJson final : public StreamedLayout {
  static constexpr ImageDesign rewardSlot(float x) { return image(frame::itemSlot).lateSize(70, 70).at(x, 38); }

 public:
  UI_STREAMED(grow_goalItem_ExportJson, "commonUI0", "grow_goalWin0");

  UI_TOP(ccui_root, panel(622, 81).tag(8));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(622, 81).tag(9));
  UI_WIDGET(ccui_bg, ccui_win, image("grow_goalWin_item.png").lateSize(622, 81).at(311, 38).tag(10));
  UI_WIDGET(ccui_text, ccui_win, label("全部部位强化达到20级", 18, colour::white).at(50, 55, anchor::left).tag(11));
  UI_WIDGET(ccui_goal, ccui_win, label("（10/20）", 18, {85, 255, 0}).at(100, 18, anchor::left).tag(13));
  UI_WIDGET(ccui_goods1, ccui_win, rewardSlot(293).tag(14));
  UI_WIDGET(ccui_goods2, ccui_win, rewardSlot(369).tag(19));
  UI_WIDGET(ccui_goods3, ccui_win, rewardSlot(445).tag(20));
  UI_WIDGET(ccui_getBtn, ccui_win, pushButton(look::standard, "领取").at(554, 37).tag(21));
  UI_WIDGET(ccui_finish, ccui_win, image("com_getted_tag.png").lateSize(90, 54).at(554, 39).hidden().tag(22));
};

}  // namespace ccs_ui
