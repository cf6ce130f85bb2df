#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The page of the exchange event, the size of the older event hall's page area: the time and what the event is about on a
/// banner, over a framed list area where the owner puts the exchange rows.
class jingcaiExchangeWin_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(670, 505));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(670, 505));
  UI_WIDGET(ccui_advBg, ccui_win, image("jingcaiExchangeWin_exchangeBg1.png").at(335, 448));
  UI_WIDGET(ccui_numLabel, ccui_win, label("10000", 20, {237, 237, 9}).wrapped(500, 62).at(106, 463, anchor::topLeft));
  UI_WIDGET(ccui_timeLabel, ccui_win, label("7天", 20, {82, 255, 0}).at(106, 481, anchor::left));
  UI_WIDGET(ccui_Image_9_0, ccui_win, nineSlice(frame::innerPanel, 660, 384).at(335, 199));
  UI_WIDGET(ccui_mainLayer, ccui_win, panel(656, 376).at(10, 12));
  UI_WIDGET(ccui_Image_15, ccui_win, image(frame::ingot).at(121, 415).hidden());
  UI_WIDGET(ccui_tipsText_0, ccui_win, label("活动时间：", 20, colour::body).at(108, 481, anchor::right));
  UI_WIDGET(ccui_tipsText_1, ccui_win, label("活动说明：", 20, colour::body).at(108, 449, anchor::right));
};

}  // namespace ccs_ui
