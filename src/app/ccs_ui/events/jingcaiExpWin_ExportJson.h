#pragma once

#include "ccs_ui/designs/event_parts.h"

namespace ccs_ui {

/// The page of the double-experience event: its time and rule between two pictures. The page is the size of the older event
/// hall's page area; its window is 688 by 413, centred on it.
class jingcaiExpWin_ExportJson final : public EagerLayout {
  static constexpr LabelDesign caption(Literal text, float x, float y) { return label(text, 20, colour::body).at(x, y, anchor::left); }

 public:
  UI_TOP(ccui_root, panel(670, 505));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(688, 413).at(-9, 46));
  UI_WIDGET(ccui_advBg, ccui_win, image(frame::placeholder).at(344, 404));  // a placeholder
  UI_WIDGET(ccui_titleLabel, ccui_win, caption("活动时间：", 18, 431));
  UI_WIDGET(ccui_time, ccui_win, event::detail("2016年11月11日19：20--2016年15：20", 121, 430));
  UI_WIDGET(ccui_Image_9, ccui_win, image(frame::placeholder).at(344, 153));  // a placeholder
  UI_WIDGET(ccui_titleLabel_0, ccui_win, caption("活动说明：", 19, 385));
  UI_WIDGET(ccui_text, ccui_win, event::detail("活动时间内，每天野外击杀怪物可获得双倍经验", 120, 385));
};

}  // namespace ccs_ui
