#pragma once

#include "ccs_ui/designs/forge_parts.h"

namespace ccs_ui {

/// The forge window: the tab column outside its left edge, the empty page area on the left and the column "购买物品" on the
/// right, with its empty layers and foot controls. The owner shows the tabs it needs and places them; fifteen stand on the
/// lowest place of the column as built. The first sixteen tabs are made before the frame and lie beneath it.
class equipCreateWin_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(916, 560));
  UI_WIDGET(ccui_win, ccui_root, panel(916, 560));

  UI_WIDGET(ccui_btn_refined, ccui_win, forge::windowTab("洗炼", -32, 422));
  UI_WIDGET(ccui_btn_cast_soul, ccui_win, forge::windowTab("主装", -32, 319).hidden());
  UI_WIDGET(ccui_btn_normal, ccui_win, forge::windowTab("主装", -32, 357));
  UI_WIDGET(ccui_btn_upgrade, ccui_win, forge::windowTab("强化", -32, 488));
  UI_WIDGET(ccui_btn_special, ccui_win, forge::windowTab("特装", -32, 292));
  UI_WIDGET(ccui_btn_gem, ccui_win, forge::windowTab("镶嵌", -32, 96));
  UI_WIDGET(ccui_btn_make, ccui_win, forge::windowTab("合成", -32, 186).hidden());
  UI_WIDGET(ccui_btn_mix, ccui_win, forge::windowTab("合成", -32, 226));
  UI_WIDGET(ccui_btn_ts, ccui_win, forge::windowTab("极品", -32, 161));
  UI_WIDGET(ccui_btn_soul_equip, ccui_win, forge::windowTab("魂装", -32, 96));
  UI_WIDGET(ccui_btn_lancang_equip, ccui_win, forge::windowTab("澜苍", -32, 96));
  UI_WIDGET(ccui_btn_cloud_equip, ccui_win, forge::windowTab("通云", -32, 95));
  UI_WIDGET(ccui_btn_ice_equip, ccui_win, forge::windowTab("冰雪", -32, 95));
  UI_WIDGET(ccui_btn_dragon_equip, ccui_win, forge::windowTab("神龙", -31, 95));
  UI_WIDGET(ccui_btn_dragon_equip2, ccui_win, forge::windowTab("镶嵌", -31, 95));
  UI_WIDGET(ccui_btn_dragon_equip3, ccui_win, forge::windowTab("合成", -31, 95));

  UI_WIDGET(ccui_Bg, ccui_win, nineSlice(frame::window, 916, 560).at(456, 283));
  UI_WIDGET(ccui_Bgtitle, ccui_win, nineSlice(frame::shallowTitlePlate, 480, 58).at(456, 571));
  UI_WIDGET(ccui_Bg2, ccui_win, nineSlice(frame::windowPanel, 310, 515).at(738, 276));
  UI_WIDGET(ccui_btn_buy, ccui_win, appButton(forge::buyMaterials, "购买材料").at(763, 55).hidden());
  UI_WIDGET(ccui_title, ccui_win, label("锻 造", 22, colour::windowTitle).at(456, 563));
  UI_WIDGET(ccui_Image_17, ccui_win, image("com_title1.png").at(743, 513).z(1));
  UI_WIDGET(ccui_extraLayer, ccui_win, panel(262, 473).at(632, 25));
  UI_WIDGET(ccui_Label_18, ccui_win, label("购买物品", 20, colour::windowTitle).at(738, 513));
  UI_WIDGET(ccui_Bg3, ccui_win, nineSlice(frame::windowPanel.name, {35, 32, 1, 1}, 266, 515).at(764, 277).hidden());
  UI_WIDGET(ccui_lvLayer, ccui_win, panel(300, 500).at(595, 26).z(1));
  UI_WIDGET(ccui_goalBtn, ccui_win, image("com_goalBtn.png").at(763, 56).hidden());  // an image, not a button
  UI_WIDGET(ccui_goalLabel, ccui_goalBtn, label("Text Label", 20, colour::white).at(123, 22));
  UI_WIDGET(ccui_mainLayer, ccui_win, panel(620, 530).at(9, 10));
  UI_WIDGET(ccui_btnClose, ccui_win, image(frame::close).at(898, 546));  // an image, not a button
  UI_WIDGET(ccui_wayBtn, ccui_win, appButton(look::itemWay).at(742, 54));

  // The two get-way buttons of the star-up page
  UI_WIDGET(ccui_starLayer, ccui_win, panel(250, 100).at(642, 30).hidden());
  UI_WIDGET(ccui_starBtn1, ccui_starLayer, appButton({"equipsCommon_way1.png", "equipsCommon_way1.png"}).at(117, 62));
  UI_WIDGET(ccui_starBtn2, ccui_starLayer, appButton({"equipsCommon_way2.png", "equipsCommon_way2.png"}).at(117, 27));

  // Over the frame
  UI_WIDGET(ccui_btn_exchange1, ccui_win, forge::windowTab("兑换", -31, 95));
  UI_WIDGET(ccui_btn_exchange2, ccui_win, forge::windowTab("荣誉", -31, 95).hidden());
  UI_WIDGET(ccui_btn_destroy_equip, ccui_win, forge::windowTab("灭世", -32, 95));
  UI_WIDGET(ccui_btn_black_equip, ccui_win, forge::windowTab("暗黑", -30, 95));
  UI_WIDGET(ccui_btn_black_equip2, ccui_win, forge::windowTab("合成", -30, 95));
  UI_WIDGET(ccui_btn_soul_equip2, ccui_win, forge::windowTab("镶嵌", -31, 94));
  UI_WIDGET(ccui_btn_soul_equip3, ccui_win, forge::windowTab("合成", -31, 94));
};

}  // namespace ccs_ui
