#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The list of guards that can be bought for the imperial city siege: a tip window with a list area for the guard rows.
class imperialCityWin_buyWin_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(468, 352));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(468, 352));
  UI_WIDGET(ccui_Image_2, ccui_win, nineSlice(frame::tip, 468, 352).at(238, 176));
  UI_WIDGET(ccui_Image_2_0, ccui_win, nineSlice(frame::tipPanel, 440, 296).at(238, 166));
  UI_WIDGET(ccui_Image_3, ccui_win, stretched(frame::tipTitleBar, 460, 32).at(240, 328));
  UI_WIDGET(ccui_Label_4, ccui_win, label("购买守卫", 20, colour::tipTitle).at(244, 331));
  UI_WIDGET(ccui_Layer, ccui_win, panel(440, 296).at(18, 17));  // takes three rows
};

}  // namespace ccs_ui
