#pragma once

#include "ccs_ui/designs/forge_parts.h"

namespace ccs_ui {

/// The forge window with five tabs (enhance, refine, inlay, top-grade, synthesis), a narrower page area and a right-hand
/// picture in place of the inner panel. All five tabs lie beneath the frame.
class equipCreateWin2_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(916, 560));
  UI_WIDGET(ccui_win, ccui_root, panel(916, 560));

  UI_WIDGET(ccui_btn_refined, ccui_win, forge::windowTab("洗炼", -32, 418));
  UI_WIDGET(ccui_btn_upgrade, ccui_win, forge::windowTab("强化", -30, 488));
  UI_WIDGET(ccui_btn_gem, ccui_win, forge::windowTab("镶嵌", -32, 349));
  UI_WIDGET(ccui_btn_make, ccui_win, forge::windowTab("合成", -32, 211));
  UI_WIDGET(ccui_btn_ts, ccui_win, forge::windowTab("极品", -32, 280));

  UI_WIDGET(ccui_Bg, ccui_win, nineSlice(frame::window, 916, 560).at(456, 283));
  UI_WIDGET(ccui_Bgtitle, ccui_win, nineSlice(frame::shallowTitlePlate, 480, 58).at(456, 571));
  UI_WIDGET(ccui_Bg2, ccui_win, image("equipCreateBG4.png").at(740, 276));
  UI_WIDGET(ccui_btn_buy, ccui_win, appButton(forge::buyMaterials, "购买材料").at(760, 55).hidden());
  UI_WIDGET(ccui_title, ccui_win, label("锻 造", 22, colour::windowTitle).at(456, 563));
  UI_WIDGET(ccui_extraLayer, ccui_win, panel(300, 473).at(594, 25));
  UI_WIDGET(ccui_goalBtn, ccui_win, image("com_goalBtn.png").at(740, 60).hidden());  // an image, not a button
  UI_WIDGET(ccui_goalLabel, ccui_goalBtn, label("Text Label", 20, colour::white).at(123, 22));
  UI_WIDGET(ccui_mainLayer, ccui_win, panel(541, 530).at(9, 10));
  UI_WIDGET(ccui_btnClose, ccui_win, image(frame::close).at(898, 546));  // an image, not a button
  UI_WIDGET(ccui_wayBtn, ccui_win, appButton(look::itemWay).at(740, 47).hidden());
  UI_WIDGET(ccui_Bg3, ccui_win, image("equipCreateBG6.png").at(720, 276).hidden());
  UI_WIDGET(ccui_extraLayer2, ccui_win, panel(340, 460).at(554, 69).hidden());
};

}  // namespace ccs_ui
