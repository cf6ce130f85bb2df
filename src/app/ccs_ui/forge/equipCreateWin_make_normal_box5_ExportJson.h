/*
 * Lays out a fixed page of siblings under one panel, without behaviour. The material columns are
 * centred near x 109, 318 and 527, 209 apart, and the result shares the middle one. As no column
 * has a panel of its own, its parts have to be moved, shown or hidden one by one.
 */
#pragma once

#include "ccs_ui/designs/forge_parts.h"

namespace ccs_ui {

/// The plain star-up page, for the forge window's page area: the main material and two side materials in a row, the result above
/// them on its name plate and the button "升 星". It costs nothing.
class equipCreateWin_make_normal_box5_ExportJson final : public EagerLayout {
  // Placed by the lower left corner: holder(75, 250) has its centre at (107.5, 282.5), on the main
  // material's picture at (109, 282).
  static constexpr PanelDesign holder(float x, float y) { return panel(65, 65).at(x, y); }

 public:
  UI_TOP(ccui_root, panel(625, 530));
  UI_WIDGET(ccui_win, ccui_root, panel(625, 530).at(-2, 0));
  UI_WIDGET(ccui_Bg, ccui_win, image(frame::placeholder).at(313, 268));
  UI_WIDGET(ccui_btn_help, ccui_win, appButton(look::help).at(591, 499));
  UI_WIDGET(ccui_btn_sure, ccui_win, appButton(look::standard, "升 星").at(313, 52));
  UI_WIDGET(ccui_cailiaobg, ccui_win, image("equipCreate_itemBG2.png").at(319, 435));
  UI_WIDGET(ccui_cailiaobglj, ccui_win, image("equipCreate_makeline3.png").at(318, 346));
  UI_WIDGET(ccui_hechenyl, ccui_win, image("composeyl.png").at(318, 499));
  UI_WIDGET(ccui_fucailiaoz, ccui_win, image("zhucailiao.png").at(51, 281));

  UI_WIDGET(ccui_cailiaobg1, ccui_win, image(forge::materialBase).at(109, 292));
  UI_WIDGET(ccui_cailiaobg2, ccui_win, image(forge::materialBase).at(318, 292));
  // Base of the third column, whose other parts end in 2 or 2_1; name3 and IteamLayer3 belong to
  // the result.
  UI_WIDGET(ccui_cailiaobg3, ccui_win, image(forge::materialBase).at(527, 292));
  UI_WIDGET(ccui_tipsname, ccui_win, image(forge::namePlate).at(318, 376));
  UI_WIDGET(ccui_zhucailiao, ccui_win, image("zhuequipCreate_itemBG.png").at(109, 282));
  UI_WIDGET(ccui_name1, ccui_win, label("主材料", 16, colour::value).at(108, 239));
  UI_WIDGET(ccui_name2, ccui_win, label("副材料", 16, colour::value).at(318, 239));
  UI_WIDGET(ccui_name2_1, ccui_win, label("副材料", 16, colour::value).at(526, 239));
  UI_WIDGET(ccui_name3, ccui_win, label("名字预览", 18, colour::value).at(316, 376));
  UI_WIDGET(ccui_fucailiao1, ccui_win, image(forge::slotFrame).at(317, 282));
  UI_WIDGET(ccui_fucailiao2, ccui_win, image(forge::slotFrame).at(526, 282));
  // Stands 58 left of its slot frame, like the next one: 317 - 58 = 259 and 526 - 58 = 468.
  UI_WIDGET(ccui_fucailiaobg1, ccui_win, image("fucailiao1.png").at(259, 281));
  UI_WIDGET(ccui_fucailiaobg2, ccui_win, image("fucailiao2.png").at(468, 281));
  UI_WIDGET(ccui_num1, ccui_win, forge::materialCount(108, 215));
  UI_WIDGET(ccui_num2, ccui_win, forge::materialCount(318, 215));
  UI_WIDGET(ccui_num2_1, ccui_win, forge::materialCount(526, 215));

  UI_WIDGET(ccui_IteamLayer1, ccui_win, holder(75, 250));
  UI_WIDGET(ccui_IteamLayer2, ccui_win, holder(284, 249));
  UI_WIDGET(ccui_IteamLayer2_1, ccui_win, holder(493, 250));
  UI_WIDGET(ccui_IteamLayer3, ccui_win, holder(284, 406));
  // Anchored at the left, so another text keeps its start at x 185 and grows only to the right.
  UI_WIDGET(ccui_Label_ts, ccui_win, label("合成结果会继承主材料的极品属性", 18, colour::body).at(185, 151, anchor::left));

  // One picture fills all three entries of the look, so the button's picture is the same whichever
  // entry is used.
  UI_WIDGET(ccui_resonateBtn, ccui_win,
            appButton({"equipCreateWin_make_resonateBtn3.png", "equipCreateWin_make_resonateBtn3.png",
                       "equipCreateWin_make_resonateBtn3.png"})
                .at(42, 486));
};

}  // namespace ccs_ui
