#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The festival tree's page, for the older event halls: the time and the rules over a picture, and the button that leads to the
/// tree.
class festivalTreeWin_tree_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(667, 498));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(667, 498));
  UI_WIDGET(ccui_bg, ccui_win, image(frame::placeholder).at(332, 248));  // a placeholder
  UI_WIDGET(ccui_Layer, ccui_win, panel(50, 50).at(491, 198, anchor::centre));
  UI_WIDGET(ccui_btn, ccui_win, appButton(look::second, "前往参与").at(493, 34));
  UI_WIDGET(ccui_tips_1, ccui_win, label("活动时间：", 20, colour::white).at(64, 473));
  UI_WIDGET(ccui_tips_2, ccui_win, label("活动说明：", 20, colour::white).at(64, 438));
  UI_WIDGET(ccui_time, ccui_win, label("Text Label", 20, colour::brightGreen).at(115, 473, anchor::left));
  UI_WIDGET(ccui_text, ccui_win, label("Text Label", 20, colour::body).at(115, 438, anchor::left));
};

}  // namespace ccs_ui
