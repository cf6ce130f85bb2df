#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The tip that shows off the weapon of the first top-up. The layout is as large as the screen; the tip is in its lower-left corner.
class firstRecharge_2_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(960, 640));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(208, 298));
  UI_WIDGET(ccui_Image_tip_wuqibg, ccui_win, image("firstcharge_tips_bg.png").at(105, 150));
  UI_WIDGET(ccui_Image_tip_wuqiword, ccui_win, image("equip_nametips_1.png").at(105, 50).z(1));
  UI_WIDGET(ccui_Image_tip_wuqiname, ccui_win, image("equip_name_1.png").at(180, 200));
  UI_WIDGET(ccui_Image_tip_wuqi, ccui_win, image("firstRecharge_item.png").at(91, 170));
};

}  // namespace ccs_ui
