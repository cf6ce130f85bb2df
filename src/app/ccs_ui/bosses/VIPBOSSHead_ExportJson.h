#pragma once

#include "ccs_ui/designs/boss_parts.h"

namespace ccs_ui {

/// A VIP boss in the list area of the boss window, two cells to a line: the portrait with a VIP badge over its corner, the name,
/// the level and the refresh state, under a selection frame and a lock that both show until the owner hides them.
class VIPBOSSHead_ExportJson final : public AnnotatedLayout {
  static constexpr LabelDesign column(Literal text, float fontSize, Colour colour, float y) {
    return label(text, fontSize, colour).at(141, y, anchor::left);
  }

 public:
  UI_TOP(ccui_root, panel(295, 123));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(295, 123));
  UI_WIDGET(ccui_bg1, ccui_win, image("bossWin_VIPBOSS.png").at(148, 63));
  UI_WIDGET(ccui_headPic, ccui_win, emptyImage().at(63, 64));

  UI_WIDGET(ccui_name, ccui_win, column("狂暴野猪怪啊啊", 20, colour::columnHeading, 93));
  UI_WIDGET(ccui_label1, ccui_win, label("等级：", 18, colour::paleValue).at(168, 61));
  UI_WIDGET(ccui_lv, ccui_win, label("999级", 18, boss::levelGold).at(196, 61, anchor::left));
  UI_WIDGET(ccui_state, ccui_win, column("已刷新", 20, colour::greenValue, 29));

  UI_WIDGET(ccui_vip_tag, ccui_win, image("VIP1.png").at(32, 91));
  UI_WIDGET(ccui_chosen, ccui_win, nineSlice("bossWin_chosen.png", {29, 23, 1, 1}, 295, 123).at(147, 62));
  UI_WIDGET(ccui_lock, ccui_win, image("bossWin_close.png").at(151, 64));
};

}  // namespace ccs_ui
