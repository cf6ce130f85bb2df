#pragma once

#include "ccs_ui/designs/synthesis_parts.h"

namespace ccs_ui {

/// The devour page, for the page area of the forge window. The main material stands at the top, a stem leads down to the two side
/// materials, and below them follow the success rate, a hint, the cost in ingots and the button "吞噬". The result preview stands
/// at the top right. Hidden: a further slot pair and a count row, which the owner shows.
class equipCreateWin_synthesis_tunshi_ExportJson final : public EagerLayout {
  static constexpr LabelDesign materialName(float x, float y) { return label("道具名字", 16, colour::body).at(x, y); }

 public:
  UI_TOP(ccui_root, panel(625, 530));
  UI_WIDGET(ccui_win, ccui_root, panel(625, 530));
  UI_WIDGET(ccui_Bg, ccui_win, image(frame::placeholder).at(312.5, 265));
  UI_WIDGET(ccui_Bg6, ccui_win, image("equipCreate_itemBG2.png").at(312.5, 430));  // the main material's slot

  // The side materials. The group is wider than the page, its slots are not; the main material's layer lies above it.
  UI_WIDGET(ccui_Layer2, ccui_win, panel(560, 250).at(32.5, 140));
  UI_WIDGET(ccui_cailiaobglj, ccui_Layer2, image("equipCreate_makeline2.png").at(280, 130));
  UI_WIDGET(ccui_cailiaobg1, ccui_Layer2, image("equipCreate_Bottom3.png").at(127, 70));
  UI_WIDGET(ccui_cailiaobg2, ccui_Layer2, image("equipCreate_Bottom3.png").at(433, 70));
  UI_WIDGET(ccui_zhucailiao, ccui_Layer2, image(frame::itemSlot).at(127, 75));
  UI_WIDGET(ccui_fucailiao1, ccui_Layer2, image("equipCreate_itemBG.png").at(433, 75));
  UI_WIDGET(ccui_IteamLayer2, ccui_Layer2, panel(65, 65).at(94.5, 42.5));
  UI_WIDGET(ccui_IteamLayer3, ccui_Layer2, panel(65, 65).at(400.5, 42.5));
  UI_WIDGET(ccui_IteamLayer1, ccui_Layer2, panel(65, 65).at(247.5, 257.5));

  // A further slot pair, centre and right, hidden
  UI_WIDGET(ccui_Bg1, ccui_win, image("equipCreate_makeline.png").at(396, 265).hidden());
  UI_WIDGET(ccui_Bg3, ccui_win, image("equipCreate_Bottom3.png").at(312.5, 210).hidden());
  UI_WIDGET(ccui_Bg4, ccui_win, image("equipCreate_Bottom3.png").at(480, 210).hidden());
  UI_WIDGET(ccui_BgItem2, ccui_win, image("equipCreate_itemBG.png").at(312.5, 215).hidden());
  UI_WIDGET(ccui_BgItem3, ccui_win, image("equipCreate_itemBG.png").at(480, 215).hidden());

  UI_WIDGET(ccui_IteamLayer4, ccui_win, panel(65, 65).at(280, 398.5).hidden());
  UI_WIDGET(ccui_btn_help, ccui_win, appButton(look::help).at(590, 495));
  UI_WIDGET(ccui_Label_cost, ccui_win, label("只有全部是元宝极品，才能是元宝S极品", 18, colour::warning).at(312.5, 95));  // the hint
  UI_WIDGET(ccui_Label_item2, ccui_win, synthesis::itemName(312.5, 160));
  UI_WIDGET(ccui_Label_item3, ccui_win, synthesis::itemName(480, 160));

  // The count row, hidden, between the hint and the success rate
  UI_WIDGET(ccui_Image1, ccui_win, nineSlice(synthesis::coinField, 150, 26).at(312.5, 110).hidden());
  UI_WIDGET(ccui_value_1, ccui_win, label("", 18, colour::value).at(312.5, 110).hidden());
  UI_WIDGET(ccui_Image_9, ccui_win, image("equipCreate_count.png").at(180, 110).hidden());
  UI_WIDGET(ccui_btn_add, ccui_win, appButton(synthesis::countPlus).at(410, 110).hidden());
  UI_WIDGET(ccui_btn_reduce, ccui_win, appButton(synthesis::countMinus).at(215, 110).hidden());
  UI_WIDGET(ccui_btn_max, ccui_win, appButton(look::button82, "最大", 18, colour::captionGold).at(480, 110).hidden());
  UI_WIDGET(ccui_Label_count2, ccui_win, synthesis::slotCount(343, 185));
  UI_WIDGET(ccui_Label_count3, ccui_win, synthesis::slotCount(510.5, 185).aligned(HAlign::right));

  // The main material's name plate over the top of the stem
  UI_WIDGET(ccui_Bg2_0, ccui_win, nineSlice(frame::materialLink, 22, 58).at(312.5, 320));
  UI_WIDGET(ccui_Bg2_0_0, ccui_win, image("tipsbg.png").at(312.5, 352));
  UI_WIDGET(ccui_name1, ccui_win, materialName(312.5, 352));
  UI_WIDGET(ccui_Bg2_1, ccui_win, image("composeyl.png").at(312.5, 508).hidden());

  UI_WIDGET(ccui_btn_tunshi, ccui_win, appButton(look::standard, "吞噬").at(312.5, 28));
  UI_WIDGET(ccui_gm_win, ccui_win, image("equipCreate_lable_possibility2.png").at(297, 125));
  UI_WIDGET(ccui_gem_win_num, ccui_win, panel(30, 30).at(339, 110));  // for the rate's digits

  // The result preview, and the marks of the main and side materials
  UI_WIDGET(ccui_Image_48, ccui_win, image("equipCreateWin_synthesis_yulan.png").at(515, 495));
  UI_WIDGET(ccui_Image_49, ccui_win, image(frame::itemSlot).at(515, 440));
  UI_WIDGET(ccui_Image_50, ccui_win, image("fucailiao1.png").at(105, 215));
  UI_WIDGET(ccui_Image_50_0, ccui_win, image("fucailiao2.png").at(411, 215));
  UI_WIDGET(ccui_Image_50_0_1, ccui_win, image("zhucailiao.png").at(225, 430));

  UI_WIDGET(ccui_Bg2_0_0_0, ccui_win, image("tipsbg.png").at(159.5, 160));
  UI_WIDGET(ccui_name2, ccui_win, materialName(159.5, 160));
  UI_WIDGET(ccui_Bg2_0_0_0_1, ccui_win, image("tipsbg.png").at(465.5, 160));
  UI_WIDGET(ccui_name3, ccui_win, materialName(465.5, 160));
  UI_WIDGET(ccui_addPic1, ccui_win, image("equipCreate_item_add.png").at(312.5, 430));
  UI_WIDGET(ccui_addPic2, ccui_win, image("equipCreate_item_add.png").at(159.5, 215));
  UI_WIDGET(ccui_addPic3, ccui_win, image("equipCreate_item_add.png").at(465.5, 215));

  UI_WIDGET(ccui_Label_cost_0, ccui_win, label("消耗：", 18, colour::columnHeading).at(207.5, 65, anchor::left));
  UI_WIDGET(ccui_Image7_0, ccui_win, nineSlice(synthesis::coinField, 150, 26).at(342.5, 65));
  UI_WIDGET(ccui_gold, ccui_win, image(frame::ingot).at(285, 65));
  UI_WIDGET(ccui_value_gold, ccui_win, label("1000", 18, colour::value).at(305, 65, anchor::left));
};

}  // namespace ccs_ui
