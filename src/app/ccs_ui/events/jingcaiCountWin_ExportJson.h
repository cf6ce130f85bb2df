#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The page of the cumulative top-up event, the size of the older event hall's page area: the time, the rule and the player's
/// total on a banner, over a framed list area where the owner puts the reward tier rows.
class jingcaiCountWin_ExportJson final : public EagerLayout {
  static constexpr LabelDesign caption(Literal text, float y) { return label(text, 20, colour::body).at(109, y, anchor::right); }

 public:
  UI_TOP(ccui_root, panel(670, 505));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(670, 505));
  UI_WIDGET(ccui_advBg, ccui_win, image("jingcaiCountWin_pic1.png").at(335, 448));
  UI_WIDGET(ccui_tipsText, ccui_win, caption("当前累计：", 415));
  UI_WIDGET(ccui_numLabel, ccui_win, label("10000", 20, {237, 237, 9}).at(111, 449, anchor::left));
  UI_WIDGET(ccui_timeLabel, ccui_win, label("7天", 20, {106, 255, 0}).at(110, 481, anchor::left));

  UI_WIDGET(ccui_Image_9_0, ccui_win, nineSlice(frame::innerPanel, 660, 384).at(335, 199));
  UI_WIDGET(ccui_mainLayer, ccui_win, panel(656, 376).at(10, 12));
  UI_WIDGET(ccui_Image_15, ccui_win, image(frame::ingot).at(121, 415).hidden());
  UI_WIDGET(ccui_tipsText_0, ccui_win, caption("活动时间：", 481));
  UI_WIDGET(ccui_tipsText_1, ccui_win, caption("活动说明：", 449));
  UI_WIDGET(ccui_numLabel_0, ccui_win, label("10000", 20, colour::white).at(110, 415, anchor::left));
};

}  // namespace ccs_ui
