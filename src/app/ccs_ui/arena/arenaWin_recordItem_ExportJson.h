#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// A battle report in the arena's report list: when it happened, what happened and a picture of the outcome.
class arenaWin_recordItem_ExportJson final : public AnnotatedLayout {
 public:
  UI_TOP(ccui_root, panel(880, 50));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(880, 50));
  UI_WIDGET(ccui_bg, ccui_win, stretched(frame::rankRow.name, 880, 50).at(441, 23));
  UI_WIDGET(ccui_time, ccui_win, label("6月6日12:00:00", 20, colour::body).at(33, 25, anchor::left));
  UI_WIDGET(ccui_text, ccui_win, label("你被人挑战成功，排名下跌", 20, colour::body).at(280, 25, anchor::left));
  UI_WIDGET(ccui_state, ccui_win, image("arenaWin_title1.png").at(704, 24));
};

}  // namespace ccs_ui
