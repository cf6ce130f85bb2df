#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// One personal dungeon of the dragon island, a row of the dungeon window's container: the scene, the boss's head and name, the
/// entry condition, the duration and the scrolls owned, and the enter button. The selection frame is hidden.
class dragonPersonalCopyItem_ExportJson final : public EagerLayout {
  static constexpr LabelDesign caption(Literal text, float x, float y) { return label(text, 18, colour::body).at(x, y); }
  static constexpr LabelDesign value(Literal sample, float x, float y) {
    return label(sample, 18, colour::brightGreen).at(x, y, anchor::left);
  }

 public:
  UI_TOP(ccui_root, panel(692, 140));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(692, 140));
  UI_WIDGET(ccui_bg, ccui_win, image(frame::placeholder).at(344, 68));
  UI_WIDGET(ccui_scene, ccui_win, label("神龙岛2层", 18, colour::lightGold).at(87, 68));
  UI_WIDGET(ccui_enterBtn, ccui_win, appButton(look::standard, "进入副本", 18, colour::captionGold).at(588, 75));
  UI_WIDGET(ccui_page, ccui_win, label("神龙峡谷卷轴：", 18, colour::body).at(281, 23, anchor::left));
  UI_WIDGET(ccui_number, ccui_win, value("1/2", 409, 23));
  UI_WIDGET(ccui_circle1, ccui_win, image(frame::placeholder).at(213, 81));
  UI_WIDGET(ccui_boss1, ccui_win, label("zu魔尊", 16, colour::body).at(212, 18));
  UI_WIDGET(ccui_choose, ccui_win, nineSlice("com_item_choose1.png", {41, 40, 1, 1}, 690, 145).at(343, 67).hidden());
  UI_WIDGET(ccui_head1, ccui_win, image(frame::placeholder).at(213, 81));
  UI_WIDGET(ccui_scene_0_0, ccui_win, caption("副本持续时间：", 343, 61));
  UI_WIDGET(ccui_number_0, ccui_win, value("30分钟", 405, 61));
  UI_WIDGET(ccui_scene_0_0_1, ccui_win, caption("副本进入条件：", 343, 103));
  UI_WIDGET(ccui_lv, ccui_win, value("7转", 403, 103));
};

}  // namespace ccs_ui
