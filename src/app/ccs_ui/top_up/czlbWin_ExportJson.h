#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The discount packs, a page of the event hall: they grow cheaper with each purchase. The owner puts the pack cells into `ccui_rect`.
class czlbWin_ExportJson final : public EagerLayout {
  static constexpr LabelDesign caption(Literal text, float y) { return label(text, 18, colour::lightGold).at(61, y); }
  static constexpr LabelDesign line(Literal text, float y) { return label(text, 18, colour::wheatText).at(102, y, anchor::left); }
  static constexpr LabelDesign stressed(Literal text, float x, float y) {
    return label(text, 18, colour::pureGreen).at(x, y, anchor::left);
  }

 public:
  UI_TOP(ccui_root, panel(669, 511));
  UI_WIDGET(ccui_win, ccui_root, panel(669, 511));
  UI_WIDGET(ccui_title, ccui_win, image("title.png").at(334, 503, anchor::top));
  UI_WIDGET(ccui_rect, ccui_win, panel(669, 367));

  UI_WIDGET(ccui_Label_76, ccui_win, caption("活动时间:", 468));
  UI_WIDGET(ccui_time, ccui_win, line("活动时间:", 468));

  UI_WIDGET(ccui_Label_76_0, ccui_win, caption("活动说明:", 438));
  UI_WIDGET(ccui_time_1, ccui_win, line("活动期间，每类礼包限量购买", 438));
  UI_WIDGET(ccui_count, ccui_win, stressed("5次", 336, 438));
  UI_WIDGET(ccui_time_1_2, ccui_win, line("每类礼包", 413));
  UI_WIDGET(ccui_count_3, ccui_win, stressed("折扣越买越低", 174, 413));
};

}  // namespace ccs_ui
