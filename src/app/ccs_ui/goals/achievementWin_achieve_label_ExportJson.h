#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// One achievement in the list frame of the achievement window: its name and progress, three reward slots, and a claim button
/// under the claimed tag and the lock, all shown at first.
class achievementWin_achieve_label_ExportJson final : public EagerLayout {
  static constexpr ImageDesign rewardSlot(float x) { return image(frame::itemSlot).at(x, 41); }

 public:
  UI_TOP(ccui_root, panel(482, 115));
  UI_WIDGET(ccui_win, ccui_root, panel(482, 115));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(frame::itemCard, 482, 115).at(0, 0, anchor::bottomLeft));
  UI_WIDGET(ccui_Image_9, ccui_win, image("achievement_bg2.png").at(152, 94));
  UI_WIDGET(ccui_item1, ccui_win, rewardSlot(48));
  UI_WIDGET(ccui_item2, ccui_win, rewardSlot(138));
  UI_WIDGET(ccui_item3, ccui_win, rewardSlot(229));
  UI_WIDGET(ccui_btn, ccui_win, pushButton(look::second, "领 取").at(403, 41));
  UI_WIDGET(ccui_hideLayer, ccui_win, panel(345, 87));
  UI_WIDGET(ccui_Label, ccui_hideLayer, label("击败阿飞1次", 18, colour::body).at(10, 95, anchor::left));
  UI_WIDGET(ccui_Label_count, ccui_hideLayer, label("（1/1）", 18, colour::lightGold).at(118, 95, anchor::left));
  UI_WIDGET(ccui_Image_done, ccui_win, image("com_getted_tag.png").at(412, 46));
  UI_WIDGET(ccui_Image_lock, ccui_win, image("achievement_pic2.png").at(412, 48));
};

}  // namespace ccs_ui
