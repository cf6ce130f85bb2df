/*
 * Builds a fixed 328 by 278 panel in which a framed, titled text stands above a one-line
 * countdown, whose caption and value are separate labels.
 */
#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// A tip that introduces the imperial city and tells how long it is until it opens.
class imperialCityWin_open_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(328, 278));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(328, 278));
  UI_WIDGET(ccui_Image_2, ccui_win, nineSlice(frame::tip, 328, 278).at(167, 139));
  UI_WIDGET(ccui_Image_3, ccui_win, stretched(frame::tipTitleBar, 310, 32).at(167, 254));
  UI_WIDGET(ccui_Label_4, ccui_win, label("皇城介绍", 20, colour::tipTitle).at(167, 254));
  UI_WIDGET(ccui_Label_5, ccui_win,
            label("    皇城重地，非寻常人可进入，击杀皇城守护者，则可成为新的皇城主宰！", 18, colour::body)
                .wrapped(250, 81)
                .at(41, 224, anchor::topLeft));
  UI_WIDGET(ccui_Label_5_0, ccui_win, label("距离皇城开放还有：", 18, colour::body).at(63, 74, anchor::topLeft));
  // Begins where the caption ends: nine full-width characters of size 18 take about 162, and 63 +
  // 162 is 225.
  UI_WIDGET(ccui_Label_5_0_1, ccui_win, label("10天", 18, {67, 255, 0}).at(224, 74, anchor::topLeft));
};

}  // namespace ccs_ui
