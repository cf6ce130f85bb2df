#pragma once

#include "ccs_ui/designs/activity_parts.h"

namespace ccs_ui {

/// A free gift over a dimmed screen: one text picture, an area for the gift's items and the claim button.
class giftWin_2_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(728, 385));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(728, 385));
  UI_DIMMER(ccui_background, ccui_win);
  UI_WIDGET(ccui_bg, ccui_win, image("giftWin_bg2.png").at(362, 228));
  UI_WIDGET(ccui_text, ccui_win, image("giftWin_text1.png").at(362, 295));  // an image, not a label
  UI_WIDGET(ccui_goodsLayer, ccui_win, panel(500, 160).at(117, 94));
  UI_WIDGET(ccui_btn, ccui_win, pushButton(activity::giftClaim, "免费领取").at(362, 50));
  UI_WIDGET(ccui_time, ccui_win, label("剩余时间：00：00", 18, {33, 245, 2}).at(528, 47, anchor::left).hidden());
};

}  // namespace ccs_ui
