/*
 * Splits the page between ccui_mainLayer with the gear slots, ccui_Layer2 with the value buttons
 * and their content panel, and ccui_lvLayer with the level-up. Those groups are siblings under one
 * inner panel, so one can be hidden or moved without the others. The content panel, the model area
 * and the button layer are empty panels that give the owner a place and a size to fill.
 */
#pragma once

#include "ccs_ui/designs/hero_parts.h"

namespace ccs_ui {

/// The hero's equipment page of the hero window: the model area between ten main-gear and six special-gear slots, two value buttons
/// over an empty content panel, and the level-up panel with the soul stones it costs. Fills the window's 900 by 530 page area.
class heroWin_hero_ExportJson final : public EagerLayout {
  static constexpr ImageDesign mainFrame(float x, float y) { return image(frame::itemSlot).at(x, y); }
  static constexpr ImageDesign specialFrame(float x, float y) { return image("com_item2.png").at(x, y); }

 public:
  UI_TOP(ccui_root, panel(900, 530));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(900, 530).at(-2, -2));
  UI_WIDGET(ccui_leftBg, ccui_win, emptyImage().at(459, 269));

  // The right column: value buttons over the content panel
  UI_WIDGET(ccui_Layer2, ccui_win, panel(320, 520).at(586, 11));
  // The pictures are in the order normal, pressed, disabled. Here the normal one is number 3 and
  // the others number 4, while the button beside it goes from 2 to 1, so the file numbers don't
  // tell which state a picture is for.
  UI_WIDGET(ccui_valueBtn1, ccui_Layer2, appButton({"heroWin_btn3.png", "heroWin_btn4.png", "heroWin_btn4.png"}).at(93, 476));
  UI_WIDGET(ccui_valueBtn1_0, ccui_Layer2, appButton({"heroWin_btn2.png", "heroWin_btn1.png", "heroWin_btn1.png"}).at(212, 476));
  // Hidden along with ccui_battleBg2, while their parent and the content panel stay visible;
  // showing ccui_Layer2 does not bring these two back.
  UI_WIDGET(ccui_rightBg2, ccui_Layer2, nineSlice(frame::windowPanel, 320, 480).at(160, 238).hidden());
  UI_WIDGET(ccui_battleBg2, ccui_Layer2, image("heroWin_battleBg.png").at(161, 437).hidden());
  // Anchored at its top left, so the top edge stays at 396 and a taller panel grows downwards. It
  // now ends at 396 - 175 = 221, or 232 in ccui_win; ccui_lvLayer reaches up to 241 there and,
  // declared later, lies on top in the shared strip.
  UI_WIDGET(ccui_rightLayer2, ccui_Layer2, panel(270, 175).at(19, 396, anchor::topLeft));

  // The hero: name, model area and career
  UI_WIDGET(ccui_nameBg, ccui_win, image("heroWin_battleBg1.png").at(294, 500));
  // Occupies nearly the same point as ccui_nameImg, which is visible and declared last but one.
  // Show the text or the picture, not both, or they overlap.
  UI_WIDGET(ccui_nameLabel, ccui_win, label("玩家的名字个", 18, hero::playerName).at(309, 499).hidden());
  UI_WIDGET(ccui_peopleLayer, ccui_win, panel(230, 370).at(301, 120, anchor::bottom));

  // The slot frames, then their pictures over them
  UI_WIDGET(ccui_mainLayer, ccui_win, panel(570, 480).at(4, 23));
  UI_WIDGET(ccui_item801, ccui_mainLayer, mainFrame(47, 376));
  UI_WIDGET(ccui_item802, ccui_mainLayer, mainFrame(47, 302));
  UI_WIDGET(ccui_item805, ccui_mainLayer, mainFrame(47, 229));
  UI_WIDGET(ccui_item806, ccui_mainLayer, mainFrame(47, 155));
  UI_WIDGET(ccui_item807, ccui_mainLayer, mainFrame(47, 82));
  // The special slots 831 to 836 run down the left inner column and then down the right one. They
  // share the heights 229, 155 and 82 with the three lower main rows, so moving such a row means
  // changing four frames and their four pictures.
  UI_WIDGET(ccui_item831, ccui_mainLayer, specialFrame(122, 229));
  UI_WIDGET(ccui_item832, ccui_mainLayer, specialFrame(122, 155));
  UI_WIDGET(ccui_item833, ccui_mainLayer, specialFrame(122, 82));
  UI_WIDGET(ccui_item834, ccui_mainLayer, specialFrame(455, 229));
  UI_WIDGET(ccui_item835, ccui_mainLayer, specialFrame(455, 155));
  UI_WIDGET(ccui_item836, ccui_mainLayer, specialFrame(455, 82));
  UI_WIDGET(ccui_item803, ccui_mainLayer, mainFrame(531, 376));
  UI_WIDGET(ccui_item804, ccui_mainLayer, mainFrame(531, 302));
  UI_WIDGET(ccui_item809, ccui_mainLayer, mainFrame(531, 229));
  UI_WIDGET(ccui_item810, ccui_mainLayer, mainFrame(531, 155));
  UI_WIDGET(ccui_item808, ccui_mainLayer, mainFrame(531, 82));
  UI_WIDGET(ccui_main401, ccui_mainLayer, image("heroWin_weapon.png").at(47, 376));
  UI_WIDGET(ccui_main402, ccui_mainLayer, image("heroWin_clothes.png").at(47, 302));
  UI_WIDGET(ccui_main405, ccui_mainLayer, image("heroWin_cuff.png").at(47, 229));
  UI_WIDGET(ccui_main406, ccui_mainLayer, image("heroWin_ring.png").at(47, 155));
  UI_WIDGET(ccui_main407, ccui_mainLayer, image("heroWin_belt.png").at(47, 82));
  UI_WIDGET(ccui_special431, ccui_mainLayer, image("heroWin_spEquip1.png").at(122, 229));
  UI_WIDGET(ccui_special432, ccui_mainLayer, image("heroWin_spEquip2.png").at(122, 155));
  UI_WIDGET(ccui_special433, ccui_mainLayer, image("heroWin_spEquip3.png").at(122, 82));
  UI_WIDGET(ccui_special434, ccui_mainLayer, image("heroWin_spEquip4.png").at(455, 229));
  UI_WIDGET(ccui_special435, ccui_mainLayer, image("heroWin_spEquip5.png").at(455, 155));
  UI_WIDGET(ccui_special436, ccui_mainLayer, image("heroWin_spEquip6.png").at(455, 82));
  UI_WIDGET(ccui_main409, ccui_mainLayer, image("heroWin_cuff.png").at(531, 229));
  UI_WIDGET(ccui_main403, ccui_mainLayer, image("heroWin_helmet.png").at(531, 376));
  UI_WIDGET(ccui_main404, ccui_mainLayer, image("heroWin_necklace.png").at(531, 302));
  UI_WIDGET(ccui_main410, ccui_mainLayer, image("heroWin_ring.png").at(531, 154));
  UI_WIDGET(ccui_main408, ccui_mainLayer, image("heroWin_shoes.png").at(531, 81));

  UI_WIDGET(ccui_carrer, ccui_win, image(hero::careerSample).at(236, 497));
  UI_WIDGET(ccui_lvLabel, ccui_win, label("37级", 16, colour::levelYellow).at(294, 463));
  // With the page at the origin of the window's page area, this layer starts at x 16 - 2 + 15 = 29
  // and covers y 3 to 77. The window's button bar starts at x 28 and covers 21 to 68, so the layer
  // lies behind its full height.
  UI_WIDGET(ccui_btnLayer, ccui_win, panel(569, 74).at(15, -1));  // under the hero window's page buttons

  // Level-up: the soul stones it costs, owned against needed
  UI_WIDGET(ccui_lvLayer, ccui_win, panel(310, 230).at(590, 11));
  UI_WIDGET(ccui_lvBtn, ccui_lvLayer, appButton(hero::action, "升级").at(147, 37));
  UI_WIDGET(ccui_way, ccui_lvLayer, image("hero_get_img.png").at(245, 32));  // an image, not a button
  // Caption, item picture and count stand at 61, 151 and 172 on one line without any reflow. A
  // longer caption runs under the picture, which is declared later; the count is anchored at its
  // left and grows away from it.
  UI_WIDGET(ccui_property, ccui_lvLayer, label("英雄魂石：", 16, colour::body).at(61, 86, anchor::left));
  UI_WIDGET(ccui_value, ccui_lvLayer, label("50/100", 16, colour::pureRed).at(172, 86, anchor::left));
  UI_WIDGET(ccui_effNode, ccui_lvLayer, panel(267, 83).at(17, 101));
  UI_WIDGET(ccui_tezhuangImg, ccui_lvLayer, image("heroWin_img2.png").at(154, 201));
  UI_WIDGET(ccui_itemImg, ccui_lvLayer, image("com_best2.png").at(151, 85));

  // Images, not buttons
  UI_WIDGET(ccui_btnImg, ccui_win, image("heroWin_stateBtn2.png").at(287, 89));
  UI_WIDGET(ccui_nameImg, ccui_win, image(hero::nameSample).at(302, 498));
  UI_WIDGET(ccui_helpBtn, ccui_win, image("com_helpBtn1.png").at(549, 475));
};

}  // namespace ccs_ui
