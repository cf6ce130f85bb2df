#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The fashion that cumulative top-up earns, a page of the event hall: its picture, the amount so far and the rewards.
class chargeFashionWin_ExportJson final : public EagerLayout {
  static constexpr PanelDesign rewardLayer(float x, float y) { return panel(150, 80).at(x, y); }

 public:
  UI_TOP(ccui_root, panel(669, 499));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(669, 499));

  UI_WIDGET(ccui_pic1, ccui_win, image("chargeFashionWin_line1.png").at(335, 446));
  UI_WIDGET(ccui_Label_3, ccui_win, label("活动时间：", 20, colour::body).at(6, 479, anchor::left));
  UI_WIDGET(ccui_time, ccui_win, label("00:00:00", 20, colour::greenValue).at(106, 479, anchor::left));
  UI_WIDGET(ccui_Label_3_0, ccui_win, label("活动说明：", 20, colour::body).at(6, 449, anchor::left));
  UI_WIDGET(ccui_Label_3_0_1, ccui_win, label("0", 20, colour::body).wrapped(546, 54).at(104, 463, anchor::topLeft));  // the description

  UI_WIDGET(ccui_pic2, ccui_win, image("chargeFashionWin_main1.png").at(337, 199));
  UI_WIDGET(ccui_title2, ccui_win, label("累计充值：", 18, colour::body).at(507, 415, anchor::left));
  UI_WIDGET(ccui_goBtn, ccui_win, appButton(look::second, "前往充值").at(478, 71));
  UI_WIDGET(ccui_cost, ccui_win, label("10000", 18, {255, 242, 0}).at(594, 415, anchor::left));

  // The third layer overlaps most of the second.
  UI_WIDGET(ccui_goodsLayer1, ccui_win, rewardLayer(486, 198));
  UI_WIDGET(ccui_goodsLayer2, ccui_win, rewardLayer(486, 116));
  UI_WIDGET(ccui_goodsLayer3, ccui_win, rewardLayer(455, 104));
};

}  // namespace ccs_ui
