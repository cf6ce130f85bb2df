#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The arena's battle reports: a header strip with its caption over a holder for nine report rows. It fills the arena window's
/// page holder.
class arenaWin_record_ExportJson final : public AnnotatedLayout {
 public:
  UI_TOP(ccui_root, panel(900, 530));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(900, 530));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(frame::innerPanel, 890, 520).at(446, 266));
  UI_WIDGET(ccui_bg_0, ccui_win, nineSlice(frame::itemCard, 880, 50).at(447, 498));
  UI_WIDGET(ccui_line1, ccui_win, stretched(frame::line, 880, 2).at(446, 472));
  UI_WIDGET(ccui_Layer, ccui_win, panel(880, 450).at(6, 21));
  UI_WIDGET(ccui_bg_0_1, ccui_win, image("arenaWin_word3.png").at(447, 501));  // the header's caption
};

}  // namespace ccs_ui
