/*
 * Lays out a fixed page as a flat set of widgets under one panel, with no behaviour of its own.
 * Each material is a column of separate siblings, centred near x 149, 318 and 487, so moving a
 * column means moving its base, frame, name, count, holder and mark alike. Siblings made later are
 * drawn over earlier ones, so the bases come before the slot frames, and the holders before the
 * marks.
 */
#pragma once

#include "ccs_ui/designs/forge_parts.h"

namespace ccs_ui {

/// The star-up page with a cost, for the forge window's page area: the main material and two side materials in a row, the result
/// above them on its name plate, the cost in ingots and the button "升 星"; the check box to buy missing items automatically and
/// two get-way buttons at the foot. A dot mark, hidden, stands in the corner of each material slot.
class equipCreateWin_make_normal_box2_ExportJson final : public EagerLayout {
  // Takes the lower left corner, while images, and labels without an anchor, are placed by their
  // centre. To centre a holder on the slot at (317, 266), subtract half of 65 from each: about
  // (284, 233), as ccui_IteamLayer2 has.
  static constexpr PanelDesign holder(float x, float y) { return panel(65, 65).at(x, y); }
  static constexpr LabelDesign count(float x, float y) { return label("0/1", 16, colour::softWarning).at(x, y); }

 public:
  UI_TOP(ccui_root, panel(625, 530));
  // Shifted by 2 against the root, so a widget at x 318 in here stands at 316 in the root.
  UI_WIDGET(ccui_win, ccui_root, panel(625, 530).at(-2, 0));
  UI_WIDGET(ccui_Bg, ccui_win, image(frame::placeholder).at(313, 266));
  UI_WIDGET(ccui_btn_help, ccui_win, appButton(look::help).at(591, 499));
  UI_WIDGET(ccui_btn_sure, ccui_win, appButton(look::standard, "升 星").at(313, 51));
  UI_WIDGET(ccui_cailiaobg, ccui_win, image("equipCreate_itemBG2.png").at(319, 435));
  UI_WIDGET(ccui_cailiaobglj, ccui_win, image("equipCreate_makeline.png").at(318, 341));
  UI_WIDGET(ccui_hechenyl, ccui_win, image("composeyl.png").at(318, 499));
  UI_WIDGET(ccui_fucailiaoz, ccui_win, image("zhucailiao.png").at(91, 265));
  UI_WIDGET(ccui_Label_42, ccui_win, label("合成消耗", 20, colour::white).at(185, 104));

  UI_WIDGET(ccui_cailiaobg1, ccui_win, image(forge::materialBase).at(149, 276));
  UI_WIDGET(ccui_cailiaobg2, ccui_win, image(forge::materialBase).at(318, 276));
  UI_WIDGET(ccui_tipsname, ccui_win, image(forge::namePlate).at(318, 376));
  UI_WIDGET(ccui_zhucailiao, ccui_win, image("zhuequipCreate_itemBG.png").at(149, 266));
  UI_WIDGET(ccui_ciombg, ccui_win, nineSlice(frame::amountField, 212, 24).at(356, 104));
  UI_WIDGET(ccui_value_gold, ccui_win, label("1000", 18, colour::value).at(347, 104));
  UI_WIDGET(ccui_cailiaobg2_1, ccui_win, image(forge::materialBase).at(487, 276));
  // The digit in a name is not the column: name2_1, num2_1 and IteamLayer2_1 belong to the third
  // column, name3 and IteamLayer3 to the result.
  UI_WIDGET(ccui_name1, ccui_win, label("主材料", 18, colour::value).at(149, 214));
  UI_WIDGET(ccui_name2, ccui_win, label("副材料", 18, colour::value).at(318, 214));
  UI_WIDGET(ccui_name2_1, ccui_win, label("副材料", 18, colour::value).at(486, 214));
  UI_WIDGET(ccui_name3, ccui_win, label("名字预览", 18, colour::value).at(316, 376));
  UI_WIDGET(ccui_fucailiao1, ccui_win, image(forge::slotFrame).at(317, 266));
  UI_WIDGET(ccui_fucailiao2, ccui_win, image(forge::slotFrame).at(486, 266));
  // Each picture stands 58 left of its slot frame (317 - 58 = 259, 486 - 58 = 428), as
  // ccui_fucailiaoz does beside the main material.
  UI_WIDGET(ccui_fucailiaobg1, ccui_win, image("fucailiao1.png").at(259, 265));
  UI_WIDGET(ccui_fucailiaobg2, ccui_win, image("fucailiao2.png").at(428, 265));
  UI_WIDGET(ccui_num1, ccui_win, count(149, 189));
  UI_WIDGET(ccui_num2, ccui_win, count(318, 189));
  UI_WIDGET(ccui_num2_1, ccui_win, count(486, 189));

  UI_WIDGET(ccui_IteamLayer1, ccui_win, holder(115, 234));
  UI_WIDGET(ccui_IteamLayer2, ccui_win, holder(284, 233));
  UI_WIDGET(ccui_IteamLayer2_1, ccui_win, holder(453, 234));
  UI_WIDGET(ccui_IteamLayer3, ccui_win, holder(284, 406));
  UI_WIDGET(ccui_Label_ts, ccui_win, label("合成结果会继承主材料的极品属性", 18, colour::white).at(313, 147));
  UI_WIDGET(ccui_yuanbao, ccui_win, image(frame::ingot).at(242, 103));

  UI_WIDGET(ccui_weirdo1, ccui_win, image("com_pagePoint1.png").at(127, 288).hidden());
  UI_WIDGET(ccui_weirdo2, ccui_win, image("com_pagePoint1.png").at(296, 285).hidden());
  UI_WIDGET(ccui_weirdo3, ccui_win, image("com_pagePoint1.png").at(466, 286).hidden());

  UI_WIDGET(ccui_resonateBtn, ccui_win,
            appButton({"equipCreateWin_make_resonateBtn2.png", "equipCreateWin_make_resonateBtn2.png",
                       "equipCreateWin_make_resonateBtn2.png"})
                .at(42, 484));
  UI_WIDGET(ccui_CheckBox, ccui_win, checkBox(look::tick).nineSliced(40, 40).at(45, 51));
  // Centred, so a longer text grows to both sides: nine characters of size 16 take about 144 and
  // begin near x 68, while the check box ends at 45 + 20 = 65.
  UI_WIDGET(ccui_Label_ts_0, ccui_win, label("道具不足，自动购买", 16, colour::white).at(140, 52));
  UI_WIDGET(ccui_way1, ccui_win, appButton({"equipsCommon_way1.png"}).at(518, 68));
  UI_WIDGET(ccui_way2, ccui_win, appButton({"equipsCommon_way2.png"}).at(518, 34));
};

}  // namespace ccs_ui
