/*
 * Places the gear slots in ccui_mainLayer, but puts the attributes and the repair controls
 * straight on ccui_win: ccui_rightLayer lies beneath them as an empty panel, and hiding it doesn't
 * hide them. Related widgets, such as an attribute's caption, band and value or the parts of a
 * price, are separate siblings tied together by position alone. Optional parts start hidden, so
 * the owner has to switch each set of siblings as a whole.
 */
#pragma once

#include "ccs_ui/designs/hero_parts.h"

namespace ccs_ui {

/// The hero's mystery-gear page of the hero window: sixteen slots about the model area, and on the right the combat power, six
/// attributes and the repair of the gear, paid with an item or, hidden, with ingots. Fills the 900 by 530 page area. The level and
/// the name picture hang on the top panel, over the whole page.
class heroWin_mystery_ExportJson final : public EagerLayout {
  static constexpr ImageDesign slotFrame(float x, float y) { return image(frame::itemSlot).at(x, y); }
  static constexpr LabelDesign caption(Literal text, float x, float y) { return hero::caption(text, 18).at(x, y, anchor::left); }
  static constexpr ImageDesign band(float x, float y) { return image("heroforce_attrBg.png").at(x, y, anchor::left); }
  static constexpr LabelDesign value(Literal sample, float x, float y) { return hero::value(sample, 18).at(x, y, anchor::left); }

 public:
  UI_TOP(ccui_root, panel(900, 530));
  UI_COLOUR_LAYER(ccui_root);
  // The inner panel is shifted by 5, 4, and its children move with it. The two widgets at the end
  // of the class hang on the root and don't get this shift.
  UI_WIDGET(ccui_win, ccui_root, panel(900, 530).at(5, 4));
  UI_WIDGET(ccui_leftBg, ccui_win, stretched("herosecret_bg.png", 904, 519).at(453, 265));
  UI_WIDGET(ccui_nameBg, ccui_win, stretched("roleWin_mystery_nameBg.png", 259, 35).at(285, 504));
  UI_WIDGET(ccui_rightLayer, ccui_win, panel(310, 510).at(583, 10));
  UI_WIDGET(ccui_nameLabel, ccui_win, label("玩家的名字", 18, hero::playerName).at(285, 504).hidden());
  UI_WIDGET(ccui_peopleLayer, ccui_win, panel(230, 370).at(292, 93, anchor::bottom));

  // The slot frames column by column from the left, then their pictures in the same order
  UI_WIDGET(ccui_mainLayer, ccui_win, panel(570, 480).at(6, 51));
  // From the top, the columns hold 1, 2, 5, 6, 7, then 14, 15, 16, then 11, 12, 13, then 3, 4, 9,
  // 10, 8. The inner columns begin at the third row, y 195, which leaves the upper part beside the
  // model free.
  UI_WIDGET(ccui_item1, ccui_mainLayer, slotFrame(52, 334));
  UI_WIDGET(ccui_item2, ccui_mainLayer, slotFrame(52, 264));
  UI_WIDGET(ccui_item5, ccui_mainLayer, slotFrame(52, 195));
  UI_WIDGET(ccui_item6, ccui_mainLayer, slotFrame(52, 126));
  UI_WIDGET(ccui_item7, ccui_mainLayer, slotFrame(52, 56));
  UI_WIDGET(ccui_item14, ccui_mainLayer, slotFrame(129, 195));
  UI_WIDGET(ccui_item15, ccui_mainLayer, slotFrame(129, 126));
  UI_WIDGET(ccui_item16, ccui_mainLayer, slotFrame(129, 56));
  UI_WIDGET(ccui_item11, ccui_mainLayer, slotFrame(446, 195));
  UI_WIDGET(ccui_item12, ccui_mainLayer, slotFrame(446, 126));
  UI_WIDGET(ccui_item13, ccui_mainLayer, slotFrame(446, 56));
  UI_WIDGET(ccui_item3, ccui_mainLayer, slotFrame(523, 334));
  UI_WIDGET(ccui_item4, ccui_mainLayer, slotFrame(523, 264));
  UI_WIDGET(ccui_item9, ccui_mainLayer, slotFrame(523, 195));
  UI_WIDGET(ccui_item10, ccui_mainLayer, slotFrame(523, 126));
  UI_WIDGET(ccui_item8, ccui_mainLayer, slotFrame(523, 56));
  // The picture of a slot carries the slot's own number, ccui_mystery1 on ccui_item1. All the
  // frames come first, so a picture is drawn over its frame; a new slot needs a line in both
  // lists.
  UI_WIDGET(ccui_mystery1, ccui_mainLayer, image("heroWin_weapon.png").at(50, 334));
  UI_WIDGET(ccui_mystery2, ccui_mainLayer, image("heroWin_clothes.png").at(52, 264));
  UI_WIDGET(ccui_mystery5, ccui_mainLayer, image("roleWin_mystery_cuff.png").at(52, 195));
  UI_WIDGET(ccui_mystery6, ccui_mainLayer, image("heroWin_ring.png").at(52, 126));
  UI_WIDGET(ccui_mystery7, ccui_mainLayer, image("heroWin_belt.png").at(52, 56));
  UI_WIDGET(ccui_mystery14, ccui_mainLayer, image("roleWin_mystery_seal.png").at(129, 195));
  UI_WIDGET(ccui_mystery15, ccui_mainLayer, image("roleWin_mystery_dragonSoul.png").at(129, 126));
  UI_WIDGET(ccui_mystery16, ccui_mainLayer, image("heroWin_cuff.png").at(129, 56));
  UI_WIDGET(ccui_mystery11, ccui_mainLayer, image("roleWin_mystery_soulBall.png").at(446, 195));
  UI_WIDGET(ccui_mystery12, ccui_mainLayer, image("roleWin_mystery_shield.png").at(446, 126));
  UI_WIDGET(ccui_mystery13, ccui_mainLayer, image("roleWin_mystery_horse.png").at(446, 56));
  UI_WIDGET(ccui_mystery3, ccui_mainLayer, image("heroWin_helmet.png").at(523, 334));
  UI_WIDGET(ccui_mystery4, ccui_mainLayer, image("heroWin_necklace.png").at(523, 264));
  UI_WIDGET(ccui_mystery9, ccui_mainLayer, image("roleWin_mystery_cuff.png").at(523, 195));
  UI_WIDGET(ccui_mystery10, ccui_mainLayer, image("heroWin_ring.png").at(523, 126));
  UI_WIDGET(ccui_mystery8, ccui_mainLayer, image("heroWin_shoes.png").at(523, 56));

  // Combat power, which the owner draws into the two empty images
  UI_WIDGET(ccui_battleBg, ccui_win, emptyImage().at(737, 476));
  UI_WIDGET(ccui_battle, ccui_win, emptyImage().at(645, 476));
  UI_WIDGET(ccui_whyBtn, ccui_win, appButton(look::help).at(851, 413));

  // The attributes. The seventh, hidden, lies over the sixth.
  UI_WIDGET(ccui_property1, ccui_win, caption("生命百分比：", 606, 374));
  UI_WIDGET(ccui_property2, ccui_win, caption("魔法百分比：", 606, 345));
  UI_WIDGET(ccui_property3, ccui_win, caption("物理攻击：", 607, 315));
  UI_WIDGET(ccui_property4, ccui_win, caption("物理防御：", 607, 286));
  UI_WIDGET(ccui_property5, ccui_win, caption("魔法防御：", 607, 255));
  UI_WIDGET(ccui_property6, ccui_win, caption("伤害追加：", 607, 225));
  // Caption, band and value of the seventh attribute are hidden one by one and must be shown
  // together. They stand at 219 and 218, against 225 and 224 for the sixth, so the sixth's three
  // widgets have to be hidden at the same time or the texts overlap.
  UI_WIDGET(ccui_property7, ccui_win, label("魔法防御：", 18, colour::attributeName).at(594, 219, anchor::left).hidden());
  // Declared after the captions and before the values, so a band is drawn over the caption and
  // under the value. The bands step by exactly 30, from 374 to 224, while the texts stand up to 2
  // higher.
  UI_WIDGET(ccui_propertyBg1, ccui_win, band(602, 374));
  UI_WIDGET(ccui_propertyBg2, ccui_win, band(602, 344));
  UI_WIDGET(ccui_propertyBg3, ccui_win, band(602, 314));
  UI_WIDGET(ccui_propertyBg4, ccui_win, band(602, 284));
  UI_WIDGET(ccui_propertyBg5, ccui_win, band(602, 254));
  UI_WIDGET(ccui_propertyBg6, ccui_win, band(602, 224));
  UI_WIDGET(ccui_propertyBg7, ccui_win, band(679, 218).hidden());
  // The first two values start at 710 and the next four at 693, because the first two captions are
  // longer by a character and would come closer to the number.
  UI_WIDGET(ccui_value1, ccui_win, value("生命：", 710, 374));
  UI_WIDGET(ccui_value2, ccui_win, value("魔法：", 710, 345));
  UI_WIDGET(ccui_value3, ccui_win, value("物攻：", 693, 315));
  UI_WIDGET(ccui_value4, ccui_win, value("魔攻：", 693, 286));
  UI_WIDGET(ccui_value5, ccui_win, value("道攻：", 693, 255));
  UI_WIDGET(ccui_value6, ccui_win, value("物防：", 693, 225));
  UI_WIDGET(ccui_value7, ccui_win, label("魔防：", 18, colour::value).at(681, 218, anchor::left).hidden());

  // Repair, with the item or, hidden, with ingots
  UI_WIDGET(ccui_Image_8_0, ccui_win, image("herosecret_title1.png").at(738, 191));
  // Paying with ingots takes this button, ccui_gold2 and the ingot picture ccui_Image_19_0_0. They
  // are hidden separately, so showing the button alone leaves its price invisible.
  UI_WIDGET(ccui_btn2, ccui_win, appButton(look::second, "元宝维修").at(827, 45).hidden());
  UI_WIDGET(ccui_btn1, ccui_win, appButton(look::standard, "立即维修", 20, colour::tipText).at(738, 70));
  UI_WIDGET(ccui_Label_7_1, ccui_win, caption("本次消耗：", 648, 156));
  UI_WIDGET(ccui_Label_7_0_0, ccui_win, hero::caption("维修单部位时，请点装备图标", 16).at(635, 30, anchor::left));
  // The item's price: the icon is centred on 750 and the number starts at 765, growing to the
  // right. The ingot price repeats the pattern with 790 and 810.
  UI_WIDGET(ccui_gold1, ccui_win, label("1000", 18, {255, 232, 0}).at(765, 156, anchor::left));
  UI_WIDGET(ccui_gold2, ccui_win, label("1000", 20, colour::body).at(810, 102, anchor::left).hidden());
  UI_WIDGET(ccui_Image_19_1, ccui_win, image("roleWin_mystery_icon2.png").at(750, 156));
  UI_WIDGET(ccui_Image_19_0_0, ccui_win, image(frame::ingot).at(790, 102).hidden());
  UI_WIDGET(ccui_Image_8_0_0, ccui_win, image("herosecret_title2.png").at(736, 412));

  // The resonance stage over the resonance button
  UI_WIDGET(ccui_Image_9, ccui_win, emptyImage().at(90, 501).hidden());
  // Hidden separately from the empty image behind it, and both have to be shown for the stage to
  // appear with its background. The button at 58, 468 is a third widget and is visible from the
  // start.
  UI_WIDGET(ccui_Label_10, ccui_win, label("1阶共鸣", 18, colour::body).at(54, 501, anchor::left).hidden());

  // Lies over the foot of the model area, which spans x 177 to 407 and starts at y 93. Being
  // declared later keeps the button on top of the model.
  UI_WIDGET(ccui_wayBtn, ccui_win, appButton({"herosecret_getway.png", "herosecret_getway.png", "herosecret_getway.png"}).at(287, 103));
  // The text beside the box is a label of its own, starting at 673, and is not part of the check
  // box; hiding or moving one leaves the other in place.
  UI_WIDGET(ccui_CheckBox, ccui_win, checkBox(look::tick).nineSliced(35, 35).at(651, 118));
  UI_WIDGET(ccui_Label_7_1_0, ccui_win, hero::caption("道具不足，自动购买", 16).at(673, 118, anchor::left));
  UI_WIDGET(ccui_wayBtn2, ccui_win, appButton({"com_ItemWay1.png"}).at(852, 118));
  // With the page at the origin of the window's page area, it covers y 6 + 4 + 7 = 17 to 91 there,
  // which takes in the button bar from 21 to 68.
  UI_WIDGET(ccui_btnLayer, ccui_win, panel(569, 74).at(11, 7));
  UI_WIDGET(ccui_carrer, ccui_win, image(hero::careerSample).at(185, 504));
  UI_WIDGET(ccui_resonateBtn, ccui_win, appButton({"herosecret_btn5.png", "herosecret_btn5.png", "herosecret_btn5.png"}).at(58, 468));

  // Counted from the root: 298, 467 here equals 293, 463 in ccui_win. As children of the root
  // declared after ccui_win, this label and the name picture stay visible when the inner panel is
  // hidden, and don't follow it when it moves.
  UI_WIDGET(ccui_lvLabel, ccui_root, label("37级", 16, colour::levelYellow).at(298, 467));
  UI_WIDGET(ccui_nameImg, ccui_root, image(hero::nameSample).at(305, 502));
};

}  // namespace ccs_ui
