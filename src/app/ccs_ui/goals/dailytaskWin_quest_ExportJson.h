#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// One task of the daily task window, two across and three down in its list area: the task, its activity points and progress,
/// the reward slot, and a go-now button over the done stamp.
class dailytaskWin_quest_ExportJson final : public AnnotatedLayout {
 public:
  UI_TOP(ccui_root, panel(382, 100));
  UI_WIDGET(ccui_win, ccui_root, panel(382, 100));
  UI_WIDGET(ccui_bg, ccui_win, image("dailytask_bg1.png").at(0, 0, anchor::bottomLeft));
  UI_WIDGET(ccui_Label, ccui_win, label("活跃：", 16, colour::greenValue).at(15, 20, anchor::left));
  UI_WIDGET(ccui_Label_reward, ccui_win, label("+99", 16, colour::greenValue).at(65, 20, anchor::left));
  UI_WIDGET(ccui_Label_detail, ccui_win, label("经验任务", 20, colour::lightGold).at(15, 78, anchor::left));
  UI_WIDGET(ccui_Image_done, ccui_win, image("con_stamp1.png").at(332, 49));
  UI_WIDGET(ccui_Image_way, ccui_win, pushButton(look::button106, "立即前往", 18, colour::captionGold).at(323, 46));
  UI_WIDGET(ccui_goods, ccui_win, image(frame::itemSlot).at(218, 50));
  UI_WIDGET(ccui_Image_6, ccui_win, image("dailytask_barbg2.png").at(90, 48));
  UI_WIDGET(ccui_time, ccui_win, label("0/10", 16, colour::white).at(73, 47, anchor::left));
};

}  // namespace ccs_ui
