#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The flag-raising page of a festival, for the older event halls: a picture, the time, an area for the reward goods and a go
/// button.
class festivalRaiseFlagWin_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(669, 499));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(669, 499));
  UI_WIDGET(ccui_bg, ccui_win, image(frame::placeholder).at(337, 251));  // a placeholder
  UI_WIDGET(ccui_Label_3, ccui_win, label("活动时间：", 20, colour::body).at(18, 478, anchor::left));
  UI_WIDGET(ccui_time1, ccui_win, label("00:00:00", 20, colour::body).at(117, 478, anchor::left));
  UI_WIDGET(ccui_goodsLayer, ccui_win, panel(400, 100).at(26, 25));
  UI_WIDGET(ccui_goBtn, ccui_win, pushButton(look::standard, "立即前往", 18, colour::captionGold).at(553, 75));
};

}  // namespace ccs_ui
