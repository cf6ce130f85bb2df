#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The activity points page of a festival, for the older event halls: the time, the rules and the player's points over a
/// framed list layer for the rows.
class festivalLivelyWin_ExportJson final : public EagerLayout {
  static constexpr LabelDesign caption(Literal text, float y) { return label(text, 20, colour::body).at(63, y); }

 public:
  UI_TOP(ccui_root, panel(669, 499));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(669, 499));
  UI_WIDGET(ccui_bg2, ccui_win, nineSlice(frame::innerPanel, 666, 381).at(336, 195));
  UI_WIDGET(ccui_bg1, ccui_win, image("festivalLivelyWin_bg.png").at(336, 441));
  UI_WIDGET(ccui_Label_6, ccui_win, caption("活动时间：", 475));
  UI_WIDGET(ccui_time, ccui_win, label("活动时间：", 20, colour::brightGreen).at(108, 475, anchor::left));
  UI_WIDGET(ccui_Label_6_0, ccui_win, caption("活动说明：", 440));
  UI_WIDGET(ccui_text, ccui_win, label("活动时间：", 20, colour::body).at(108, 440, anchor::left));
  UI_WIDGET(ccui_Layer, ccui_win, panel(660, 370).at(7, 9));
  UI_WIDGET(ccui_Label_6_0_1, ccui_win, caption("当前活跃：", 405));
  UI_WIDGET(ccui_number, ccui_win, label("100", 20, colour::brightGreen).at(108, 405, anchor::left));
};

}  // namespace ccs_ui
