/*
 * Lays out a page in which widgets hang on three kinds of parent: the window panel, hidden panels
 * that show or hide a group as one, and two material bases. Coordinates count from the lower left
 * corner of the parent, so a widget cannot change parent without new numbers. Later siblings cover
 * earlier ones, and a parent is declared ahead of the widgets that name it; keep both orders when
 * moving lines.
 */
#pragma once

#include "ccs_ui/designs/forge_parts.h"

namespace ccs_ui {

/// The star-up page of six materials, for the forge window's page area: the main material and three side materials in a row, the
/// result above them, and three optional side materials and a cost line, hidden, in the band over the button "升 星". The two middle
/// side materials stand inside their bases, so where they land follows from the base's frame.
class equipCreateWin_make_normal_box4_ExportJson final : public EagerLayout {
  // Works in whichever parent the widget is given. In ccui_Layer4, holder(87, 32) has its centre
  // at (119.5, 64.5), on the slot frame at (120, 65).
  static constexpr PanelDesign holder(float x, float y) { return panel(65, 65).at(x, y); }

 public:
  UI_TOP(ccui_root, panel(625, 530));
  UI_WIDGET(ccui_win, ccui_root, panel(625, 530).at(-2, 0));
  UI_WIDGET(ccui_Bg, ccui_win, image("com_ItemWay1.png").at(313, 268));  // the page picture
  UI_WIDGET(ccui_btn_help, ccui_win, appButton(look::help).at(591, 499));
  UI_WIDGET(ccui_btn_sure, ccui_win, appButton(look::standard, "升 星").at(313, 52));
  UI_WIDGET(ccui_cailiaobg, ccui_win, image("equipCreate_itemBG2.png").at(319, 435));
  UI_WIDGET(ccui_cailiaobglj, ccui_win, image("sanBg.png").at(322, 346));
  UI_WIDGET(ccui_hechenyl, ccui_win, image("composeyl.png").at(318, 499));
  UI_WIDGET(ccui_fucailiaoz, ccui_win, image("zhucailiao.png").at(51, 281));

  // The optional side materials, hidden, each in a panel of its own
  UI_WIDGET(ccui_Layer4, ccui_win, panel(150, 150).at(104, 93).hidden());
  // The name ccui_cailiaobg4 belongs to the material base made further down, and a class cannot
  // have two members of one name; widgets that give it as their parent hang on that base, not on
  // this plate. The plate is centred at x 104 + 223 = 327 in the window and 300 wide, so it runs
  // from 177 to 477 and also backs the slot of ccui_Layer5.
  UI_SHADOWED(ccui_cailiaobg4, ccui_Layer4, nineSlice("equipCreateWin_make_icon22.png", {78, 42, 1, 1}, 300, 85).at(223, 66));
  UI_WIDGET(ccui_name4, ccui_Layer4, label("副材料", 16, colour::value).at(185, 77));
  UI_WIDGET(ccui_num4, ccui_Layer4, forge::materialCount(186, 51));
  UI_WIDGET(ccui_fucailiao1_0, ccui_Layer4, image(forge::slotFrame).at(120, 65));
  UI_WIDGET(ccui_IteamLayer4, ccui_Layer4, holder(87, 32));
  UI_WIDGET(ccui_Image_52, ccui_Layer4, image("equipCreateWin_make_icon11.png").at(55, 66));

  // The contents reach out to the left of the panel: the slot frame at x -73 stands at 438 - 73 =
  // 365 in the window. The panel's own picture is hidden as well, so showing the panel alone gives
  // no backing; the plate in ccui_Layer4 provides it.
  UI_WIDGET(ccui_Layer5, ccui_win, panel(150, 150).at(438, 93).hidden());
  UI_WIDGET(ccui_cailiaobg5, ccui_Layer5, image("equipCreate_Bottom7.png").flippedX().at(58, 104).hidden());
  UI_WIDGET(ccui_num5, ccui_Layer5, forge::materialCount(-8, 51));
  UI_WIDGET(ccui_fucailiao1_0_1, ccui_Layer5, image(forge::slotFrame).at(-73, 65));
  UI_WIDGET(ccui_name5, ccui_Layer5, label("副材料", 16, colour::value).at(-8, 77));
  UI_WIDGET(ccui_IteamLayer5, ccui_Layer5, holder(-106, 32));

  // Stands alone in the middle of the band. Its plate runs from about x 240 to 398 in the window,
  // inside the span of the plate in ccui_Layer4, so the two panels overlap if shown together.
  UI_WIDGET(ccui_Layer6, ccui_win, panel(150, 150).at(245, 93).hidden());
  UI_WIDGET(ccui_cailiaobg6, ccui_Layer6, stretched("equipCreateWin_make_icon22.png", 157, 85).at(74, 66));
  UI_WIDGET(ccui_fucailiao6, ccui_Layer6, image(forge::slotFrame).at(40, 66));
  UI_WIDGET(ccui_name6, ccui_Layer6, label("副材料", 16, colour::value).at(109, 79));
  UI_WIDGET(ccui_num6, ccui_Layer6, forge::materialCount(109, 52));
  UI_WIDGET(ccui_IteamLayer6, ccui_Layer6, holder(6, 33));
  UI_WIDGET(ccui_Image_53, ccui_Layer6, image("equipCreateWin_make_icon11.png").at(-23, 66));

  // The material row
  UI_WIDGET(ccui_cailiaobg1, ccui_win, image(forge::materialBase).at(109, 292));
  // Parent of the first side material. Its slot frame is level with the outer ones at y 282 only
  // while the centre of the base is 54 above its lower edge: 292 - 54 + 44 = 282. A base picture
  // of another size would shift the two middle columns and leave the outer ones in place.
  UI_WIDGET(ccui_cailiaobg2, ccui_win, image(forge::materialBase).at(251, 292));
  UI_WIDGET(ccui_fucailiaobg1, ccui_cailiaobg2, image("equipImg.png").at(-6, 44));
  UI_WIDGET(ccui_fucailiao1, ccui_cailiaobg2, image(forge::slotFrame).at(50, 44));
  UI_WIDGET(ccui_IteamLayer2, ccui_cailiaobg2, holder(19, 11));
  // The name is 56 and the count 80 below the slot frame (44 - 56 = -12, 44 - 80 = -36), the same
  // steps as in the outer columns.
  UI_WIDGET(ccui_name2, ccui_cailiaobg2, label("副材料", 16, colour::tipText).at(52, -12));
  UI_WIDGET(ccui_num2, ccui_cailiaobg2, forge::materialCount(52, -36));
  UI_WIDGET(ccui_cailiaobg3, ccui_win, image(forge::materialBase).at(535, 292));
  UI_WIDGET(ccui_zhucailiao, ccui_win, image("euqipMainBg.png").at(109, 282));
  UI_WIDGET(ccui_name1, ccui_win, label("主材料", 16, colour::tipText).at(108, 226));
  UI_WIDGET(ccui_name2_1, ccui_win, label("副材料", 16, colour::tipText).at(535, 226));
  UI_WIDGET(ccui_fucailiao2, ccui_win, image(forge::slotFrame).at(535, 282));
  UI_WIDGET(ccui_fucailiaobg2, ccui_win, image("equipImg.png").at(476, 281));
  UI_WIDGET(ccui_num1, ccui_win, forge::materialCount(108, 202));
  UI_WIDGET(ccui_num2_1, ccui_win, forge::materialCount(535, 202));

  UI_WIDGET(ccui_IteamLayer1, ccui_win, holder(75, 250));
  UI_WIDGET(ccui_IteamLayer2_1, ccui_win, holder(502, 250));
  UI_WIDGET(ccui_IteamLayer3, ccui_win, holder(285, 407));
  // Runs through the same band as the optional materials and the cost line, so it overlaps them if
  // it stays visible when they are shown.
  UI_WIDGET(ccui_Label_ts, ccui_win, label("合成结果会继承主材料的极品属性", 18, {198, 182, 158}).at(185, 146, anchor::left));
  UI_WIDGET(ccui_weirdo1, ccui_win, image("com_pagePoint1.png").at(87, 304).hidden());
  UI_WIDGET(ccui_weirdo2, ccui_win, image("com_pagePoint1.png").at(296, 301).hidden());
  UI_WIDGET(ccui_weirdo3, ccui_win, image("com_pagePoint1.png").at(506, 302).hidden());
  UI_WIDGET(ccui_resonateBtn, ccui_win, appButton({"equipCreateWin_make_resonateBtn1.png"}).at(42, 486));
  UI_WIDGET(ccui_way2, ccui_win, image("com_ItemWay2.png").at(449, 55));  // an image, not a button

  // The cost, hidden
  UI_WIDGET(ccui_costLayer, ccui_win, panel(400, 100).at(110, 124).hidden());
  // In the window the field is centred at (110 + 206, 124 + 22) = (316, 146), level with the hint.
  UI_WIDGET(ccui_Image_55_0, ccui_costLayer, nineSlice(frame::amountField, 150, 28).at(206, 22));
  UI_WIDGET(ccui_Image_55, ccui_costLayer, image("equipCreateWin_make_111681.png").at(122, 22));
  UI_WIDGET(ccui_way, ccui_costLayer, image("com_ItemWay2.png").at(339, 21));  // an image, not a button
  UI_WIDGET(ccui_number, ccui_costLayer, label("100", 18, colour::white).at(204, 22));
  UI_WIDGET(ccui_Label_ts_0, ccui_costLayer, label("本次消耗：", 18, colour::columnHeading).at(19, 21, anchor::left));
  UI_WIDGET(ccui_resonateBtn2, ccui_win, appButton({"equipCreateWin_make_resonateBtn1.png"}).at(96, 486));
  // Made after ccui_IteamLayer1, so it is drawn over an item held there.
  UI_WIDGET(ccui_wmImg, ccui_win, image("wmimg.png").at(88, 293));

  // The third side material, in its base
  UI_WIDGET(ccui_cailiaobg4, ccui_win, image(forge::materialBase).at(392, 292));
  // The widgets numbered 7 belong to this column, together with ccui_fucailiao3; those numbered 4
  // belong to the optional ccui_Layer4.
  UI_WIDGET(ccui_name7, ccui_cailiaobg4, label("副材料", 16, colour::tipText).at(50, -12));
  UI_WIDGET(ccui_num7, ccui_cailiaobg4, forge::materialCount(50, -36));
  UI_WIDGET(ccui_fucailiao3, ccui_cailiaobg4, image(forge::slotFrame).at(50, 44));
  UI_WIDGET(ccui_IteamLayer7, ccui_cailiaobg4, holder(18, 12));
  UI_WIDGET(ccui_fucailiaobg2_0, ccui_cailiaobg4, image("equipImg.png").at(-7, 43));

  // Over the connecting picture
  UI_WIDGET(ccui_morenImg, ccui_win, image("siImg.png").at(322, 345));
  // Whatever is put in here is drawn over both connecting pictures but under the result's name
  // plate, which is made after it.
  UI_WIDGET(ccui_effectsNode, ccui_win, panel(10, 10).at(310, 346, anchor::centre));
  UI_WIDGET(ccui_tipsname, ccui_win, image("tipsBg.png").at(317, 376));
  UI_WIDGET(ccui_name3, ccui_win, label("名字预览", 16, colour::tipText).at(316, 376));
};

}  // namespace ccs_ui
