#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The page of a festival's boss event, for the older event halls: the time, when the boss shows, an area for the reward goods
/// and a go button. The caption of the boss's time starts hidden.
class festivalBossWin_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(669, 499));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(669, 499));
  UI_WIDGET(ccui_bg, ccui_win, image(frame::line).at(339, 251));
  UI_WIDGET(ccui_Label_3, ccui_win, label("活动时间：", 20, colour::body).at(26, 470, anchor::left));
  UI_WIDGET(ccui_time1, ccui_win, label("00:00:00", 20, colour::body).at(125, 470, anchor::left));
  UI_WIDGET(ccui_goodsLayer, ccui_win, panel(400, 100).at(8, 14));
  UI_WIDGET(ccui_goBtn, ccui_win, appButton(look::standard, "立即前往", 18, colour::captionGold).at(538, 61));
  UI_WIDGET(ccui_Label_3_0, ccui_win, label("boss出现时间：", 20, colour::body).at(418, 151, anchor::left).hidden());
  UI_WIDGET(ccui_time2, ccui_win, label("00:00:00", 20, colour::brightGreen).at(519, 394));
};

}  // namespace ccs_ui
