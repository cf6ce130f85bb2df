#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The pop-up that a boss has refreshed, a small tip in the middle of a wide screen: the boss's name, its head in a circle with
/// its level on a badge, the state, and a button picture with a close picture that the owner makes touchable.
class bossTips_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(1136, 640));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(160, 226).at(488, 207).z(1));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(frame::tip, 160, 226).at(-2, 4, anchor::bottomLeft));
  UI_WIDGET(ccui_Image_10, ccui_win, stretched(frame::tipTitleBar, 150, 32).at(77, 207));
  UI_WIDGET(ccui_btnPutOn, ccui_win, image("com_106_btn1.png").at(77, 34));  // an image, not a button
  UI_WIDGET(ccui_Label_31, ccui_btnPutOn, label("立即穿戴", 18, colour::captionGold).at(53, 25));
  UI_WIDGET(ccui_btnClose, ccui_win, image(frame::close).at(146, 209));  // an image, not a button
  UI_WIDGET(ccui_labPower, ccui_win, label("赤焰魔王", 16, colour::tipTitle).at(72, 209));

  UI_WIDGET(ccui_itemLayer, ccui_win, image("com_boss_circle2.png").at(79, 138));
  UI_WIDGET(ccui_head, ccui_win, image("com_boss_circle2.png").at(79, 138));
  UI_WIDGET(ccui_Image_13, ccui_win, image("com_boss_lv.png").at(38, 174));
  UI_WIDGET(ccui_lvLabel, ccui_win, label("60", 14, colour::white).at(38, 174));
  UI_WIDGET(ccui_labPower_0, ccui_win, label("已刷新", 16, {71, 255, 4}).at(79, 71));
};

}  // namespace ccs_ui
