/*
 * Builds a fixed 625 by 530 page whose widgets all hang from one inner panel, itself the only
 * child of the root. Every position is a constant, so moving a material means moving its base,
 * frame, holder, count and caption together. The texts and amounts given here are starting values;
 * the code holds no game logic and reads no item data.
 */
#pragma once

#include "ccs_ui/designs/forge_parts.h"

namespace ccs_ui {

/// The star-up page of special gear, for the forge window's page area: the main and one side material, each with its count above its
/// caption, the result above them, the cost in ingots, the check box to buy missing items automatically and the button "升 星". The
/// notice that the position has reached its limit starts hidden.
class equipCreateWin_make_special_ExportJson final : public EagerLayout {
  // A holder is placed by its lower left corner, images by their centre: 136 + 32.5 and 235 + 32.5
  // give about (169, 268), the middle of the frame at (170, 267).
  static constexpr PanelDesign holder(float x, float y) { return panel(65, 65).at(x, y); }

 public:
  UI_TOP(ccui_root, panel(625, 530));
  // The shift of -2 carries over to all children, so x 314 lands on 312 in the root, whose middle
  // is 312.5.
  UI_WIDGET(ccui_win, ccui_root, panel(625, 530).at(-2, 0));
  UI_WIDGET(ccui_Bg, ccui_win, image(frame::placeholder).at(314, 267));
  UI_WIDGET(ccui_btn_help, ccui_win, appButton(look::help).at(591, 499));
  UI_WIDGET(ccui_btn_sure, ccui_win, appButton(look::standard, "升 星").at(314, 51));
  UI_WIDGET(ccui_name1, ccui_win, label("主材料", 18, colour::value).at(169, 186));
  UI_WIDGET(ccui_name2, ccui_win, label("副材料", 18, colour::value).at(469, 186));
  UI_WIDGET(ccui_cailiaobg, ccui_win, image("equipCreate_itemBG2.png").at(319, 435));
  UI_WIDGET(ccui_cailiaobglj, ccui_win, image("equipCreate_makeline2.png").at(319, 347));
  UI_WIDGET(ccui_hechenyl, ccui_win, image("composeyl.png").at(319, 499));
  // Despite its name, this picture stands on the main material's side, left of the frame at x 170.
  UI_WIDGET(ccui_fucailiaoz, ccui_win, image("zhucailiao.png").at(111, 268));
  UI_WIDGET(ccui_fucailiaobg1, ccui_win, image("fucailiao.png").at(410, 269));
  UI_WIDGET(ccui_Label_42, ccui_win, label("合成消耗", 20, colour::white).at(185, 108));
  UI_WIDGET(ccui_cailiaobg1, ccui_win, image(forge::materialBase).at(170, 278));
  UI_WIDGET(ccui_cailiaobg2, ccui_win, image(forge::materialBase).at(467, 278));
  UI_WIDGET(ccui_tipsname, ccui_win, image(forge::namePlate).at(318, 376));
  UI_WIDGET(ccui_zhucailiao, ccui_win, image("zhuequipCreate_itemBG.png").at(170, 267));
  UI_WIDGET(ccui_fucailiao1, ccui_win, image(forge::slotFrame).at(467, 268));
  // Centred on 356 and 212 wide, the field runs from 250 to 462, so the ingot at 244 overlaps its
  // left end.
  UI_WIDGET(ccui_ciombg, ccui_win, nineSlice(frame::amountField, 212, 24).at(356, 108));
  UI_WIDGET(ccui_IteamLayer1, ccui_win, holder(136, 235));
  UI_WIDGET(ccui_IteamLayer2, ccui_win, holder(435, 236));
  UI_WIDGET(ccui_IteamLayer3, ccui_win, holder(285, 406));
  UI_WIDGET(ccui_value_gold, ccui_win, label("1000", 18, colour::value).at(348, 108));
  UI_WIDGET(ccui_num1, ccui_win, label("0/1", 16, colour::softWarning).at(169, 214));
  UI_WIDGET(ccui_num2, ccui_win, label("0/100", 16, colour::greenValue).at(468, 214));
  UI_WIDGET(ccui_name3, ccui_win, label("名字预览", 18, colour::value).at(316, 375));
  UI_WIDGET(ccui_yuanbao, ccui_win, image(frame::ingot).at(244, 108));
  // One picture serves all three button images, so they look alike.
  UI_WIDGET(ccui_resonateBtn2, ccui_win,
            appButton({"equipCreateWin_make_resonateBtn2.png", "equipCreateWin_make_resonateBtn2.png",
                       "equipCreateWin_make_resonateBtn2.png"})
                .at(42, 484));
  UI_WIDGET(ccui_CheckBox, ccui_win, checkBox(look::tick).nineSliced(40, 40).at(45, 51));
  UI_WIDGET(ccui_Label_ts_0_0, ccui_win, label("道具不足，自动购买", 16, colour::white).at(140, 52));
  UI_WIDGET(ccui_way1, ccui_win, appButton({"equipsCommon_way1.png"}).at(518, 68));
  UI_WIDGET(ccui_way2, ccui_win, appButton({"equipsCommon_way3.png"}).at(518, 34));
  // Fits the gap between the captions at y 186 and the cost row at 108, covering neither when
  // shown.
  UI_WIDGET(ccui_tips, ccui_win, label("该部位已达升星上限！", 18, colour::greenValue).at(314, 139).hidden());
};

}  // namespace ccs_ui
