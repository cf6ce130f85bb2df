#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// One achievement category: a picture of a button with the category's icon, title and count, and the caption shown when all
/// its achievements are done. It holds no button: the owner takes its touches.
class achievementWin_btn_ExportJson final : public AnnotatedLayout {
 public:
  UI_TOP(ccui_root, panel(279, 118));
  UI_WIDGET(ccui_win, ccui_root, panel(279, 118));
  UI_WIDGET(ccui_btn, ccui_win, image("achievement_btn1.png").at(142, 61));  // a picture, not a button
  UI_WIDGET(ccui_titleLabel, ccui_win, label("Text Label", 20, colour::white).at(190, 82));
  UI_WIDGET(ccui_Layer, ccui_win, panel(50, 50).at(66, 62, anchor::centre));
  UI_WIDGET(ccui_icon, ccui_win, image("achievement_icon1.png").at(66, 62));
  UI_WIDGET(ccui_redPoint, ccui_win, panel(50, 50).at(66, 58, anchor::centre));
  UI_WIDGET(ccui_number, ccui_win, label("Text Label", 18, {255, 0, 14}).at(191, 41));
  UI_WIDGET(ccui_number_0, ccui_win, label("全部完成", 22, {46, 255, 0}).at(189, 59));
};

}  // namespace ccs_ui
