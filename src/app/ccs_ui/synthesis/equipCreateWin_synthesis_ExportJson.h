#pragma once

#include "ccs_ui/designs/synthesis_parts.h"

namespace ccs_ui {

/// The synthesis page, for the page area of the forge window. From the top: the success rate, the product on its name plate, and a
/// stem down to the main material on the left and the gem protection charm with its check box on the right; then the cost in gold
/// coins, the filter and the buttons. Hidden: a one-slot group, a further slot pair and a count row, which the owner shows.
class equipCreateWin_synthesis_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(525, 508));
  UI_WIDGET(ccui_win, ccui_root, panel(525, 508));
  UI_WIDGET(ccui_Bg, ccui_win, image("attrName_attr21.png").at(262.5, 254));
  UI_WIDGET(ccui_Bg6, ccui_win, image("equipCreate_itemBG2.png").at(262.5, 420).hidden());

  // One slot, hidden with its group between the two material slots
  UI_WIDGET(ccui_Layer1, ccui_win, panel(200, 200).at(162.5, 154).hidden());
  UI_WIDGET(ccui_Bg2, ccui_Layer1, image("equipCreate_Bottom3.png").at(100, 110));
  UI_WIDGET(ccui_BgItem1, ccui_Layer1, image("equipCreate_itemBG.png").at(100, 115));
  UI_WIDGET(ccui_Label_item1, ccui_Layer1, label("道具名字", 18, colour::white).at(100, 15));
  UI_WIDGET(ccui_Label_count1, ccui_Layer1, label("999/999", 16, colour::white).aligned(HAlign::right).at(132, 45, anchor::right));

  // The main material and the charm. The group is wider than the page, its slots are not.
  UI_WIDGET(ccui_Layer2, ccui_win, panel(560, 250).at(-17.5, 140));
  UI_WIDGET(ccui_name1, ccui_Layer2, label("主材料", 18, colour::value).at(127, 25));
  UI_WIDGET(ccui_name2, ccui_Layer2, label("宝石保护符", 18, colour::value).at(433, 25));
  UI_WIDGET(ccui_cailiaobglj, ccui_Layer2, image("equipCreate_makeline2.png").at(280, 156));
  UI_WIDGET(ccui_cailiaobg1, ccui_Layer2, image("equipCreate_Bottom3.png").at(127, 103));
  UI_WIDGET(ccui_cailiaobg2, ccui_Layer2, image("equipCreate_Bottom3.png").at(433, 103));
  UI_WIDGET(ccui_zhucailiao, ccui_Layer2, image("zhuequipCreate_itemBG.png").at(127, 108));
  UI_WIDGET(ccui_fucailiao1, ccui_Layer2, image("equipCreate_itemBG.png").at(433, 108));
  UI_WIDGET(ccui_IteamLayer1, ccui_Layer2, panel(65, 65).at(94.5, 75.5));
  UI_WIDGET(ccui_IteamLayer2, ccui_Layer2, panel(65, 65).at(400.5, 75.5));
  UI_WIDGET(ccui_num1, ccui_Layer2, label("0/1", 16, colour::warning).at(127, 50));
  UI_WIDGET(ccui_num2, ccui_Layer2, label("0/100", 16, colour::greenValue).at(433, 50));
  UI_WIDGET(ccui_gem_bhxz, ccui_Layer2, checkBox(look::tick).nineSliced(40, 40).at(500, 25));

  // A further slot pair, centre and right, hidden
  UI_WIDGET(ccui_Bg1, ccui_win, image("equipCreate_makeline.png").at(346, 290).hidden());
  UI_WIDGET(ccui_Bg3, ccui_win, image("equipCreate_Bottom3.png").at(262.5, 235).hidden());
  UI_WIDGET(ccui_Bg4, ccui_win, image("equipCreate_Bottom3.png").at(430, 235).hidden());
  UI_WIDGET(ccui_BgItem2, ccui_win, image("equipCreate_itemBG.png").at(262.5, 240).hidden());
  UI_WIDGET(ccui_BgItem3, ccui_win, image("equipCreate_itemBG.png").at(430, 240).hidden());

  UI_WIDGET(ccui_IteamLayer4, ccui_win, panel(65, 65).at(230, 387.5));  // the product
  UI_WIDGET(ccui_btn_help, ccui_win, appButton(look::help).at(495, 480));
  UI_WIDGET(ccui_Label_cost, ccui_win, label("合成消耗：", 18, colour::columnHeading).at(108, 125, anchor::left));
  UI_WIDGET(ccui_Label_item2, ccui_win, synthesis::itemName(262.5, 168));
  UI_WIDGET(ccui_Label_item3, ccui_win, synthesis::itemName(430, 168));
  UI_WIDGET(ccui_Image1, ccui_win, nineSlice(synthesis::coinField, 150, 26).at(262.5, 165).hidden());
  UI_WIDGET(ccui_Image7, ccui_win, nineSlice(frame::amountField, 212, 26).at(310, 125));
  UI_WIDGET(ccui_Image_51, ccui_win, image(frame::goldCoin).at(222, 125));
  UI_WIDGET(ccui_value_1, ccui_win, label("", 18, colour::value).at(262.5, 165).hidden());
  UI_WIDGET(ccui_value_gold, ccui_win, label("1000", 18, colour::value).at(244, 125, anchor::left));

  // The count row, hidden, at the height of the material captions
  UI_WIDGET(ccui_Image_9, ccui_win, image("equipCreate_count.png").at(120, 165).hidden());
  UI_WIDGET(ccui_btn_add, ccui_win, appButton(synthesis::countPlus).at(360, 165).hidden());
  UI_WIDGET(ccui_btn_reduce, ccui_win, appButton(synthesis::countMinus).at(165, 165).hidden());
  UI_WIDGET(ccui_btn_max, ccui_win, appButton(look::button82, "最大", 18, colour::captionGold).at(435, 165).hidden());
  UI_WIDGET(ccui_Label_count2, ccui_win, synthesis::slotCount(293, 210));
  UI_WIDGET(ccui_Label_count3, ccui_win, synthesis::slotCount(460.5, 210).aligned(HAlign::right));

  // The product's name plate over the top of the stem
  UI_WIDGET(ccui_Bg2_0, ccui_win, nineSlice(frame::materialLink, 22, 58).at(262.5, 335));
  UI_WIDGET(ccui_Bg2_0_0, ccui_win, image("tipsbg.png").at(262.5, 352));
  UI_WIDGET(ccui_Label_item4, ccui_win, label("道具名字", 16, colour::white).at(262.5, 352));
  UI_WIDGET(ccui_Bg2_1, ccui_win, image("composeyl.png").at(250, 480).hidden());

  UI_WIDGET(ccui_btn_sure, ccui_win, appButton(look::standard, "合 成").at(375, 35));
  UI_WIDGET(ccui_btn_sure10, ccui_win, appButton(look::standard, "合成10次").at(262.5, 35).hidden());
  UI_WIDGET(ccui_btn_sureall, ccui_win, appButton(look::second, "全部合成", 20, colour::captionGold).at(150, 35));
  UI_WIDGET(ccui_gm_win, ccui_win, image("equipCreate_lable_possibility2.png").at(250, 480));
  UI_WIDGET(ccui_gem_win_num, ccui_win, panel(30, 30).at(292, 465));  // for the rate's digits
  UI_WIDGET(ccui_CheckBox, ccui_win, synthesis::filterBox(329.5, 85));
  UI_WIDGET(ccui_Label, ccui_win, label(synthesis::filterCaption, 16, colour::body).at(177.5, 85, anchor::left));
};

}  // namespace ccs_ui
