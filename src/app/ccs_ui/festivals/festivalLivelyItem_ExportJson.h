#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// One row of the festival's activity points page, as wide as its list layer: the points it takes, an area for the reward goods
/// and a go button.
class festivalLivelyItem_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(660, 120));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(660, 120));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(frame::itemCard, 660, 120).at(329, 60));
  UI_WIDGET(ccui_Label_3, ccui_win, label("活跃值", 22, colour::lightGold).at(69, 75));
  UI_WIDGET(ccui_number, ccui_win, label("100", 20, colour::body).at(69, 43));
  UI_WIDGET(ccui_goodsLayer, ccui_win, panel(400, 100).at(126, 10));
  UI_WIDGET(ccui_btn, ccui_win, appButton(look::standard, "前往", 18, colour::captionGold).at(562, 60));
};

}  // namespace ccs_ui
