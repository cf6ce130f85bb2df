#pragma once

#include "ccs_ui/designs/synthesis_parts.h"

namespace ccs_ui {

/// The inlay page of dragon gear, over the forge window's page area and right-hand column together. The equipment sits in the
/// middle of the inlay area with a gem socket at each corner (1 and 2 above, 3 and 4 below; a fifth is hidden at the right) and
/// the replace and take-off buttons below. The right-hand column holds the combat power and two list layers for the dragon gem
/// equipment rows.
class dragonGemWin_ExportJson final : public EagerLayout {
  static constexpr ImageDesign ring(float x, float y) { return image("dragonGemWin_circle2.png").at(x, y); }
  static constexpr ImageDesign selection(float x, float y) { return image("dragonGemWin_circle3.png").at(x, y).hidden(); }
  static constexpr ImageDesign plate(float x, float y) { return image("dragonGemWin_bg2.png").at(x, y); }

 public:
  UI_TOP(ccui_root, panel(870, 530));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(870, 530));
  UI_WIDGET(ccui_leftBg1, ccui_win, image("dragonGemWin_bg.png").at(268, 265));
  UI_WIDGET(ccui_right, ccui_win, nineSlice(frame::innerPanel, 330, 509).at(700, 265.5));

  // The sockets, always in the order 2, 4, 5, 1, 3
  UI_WIDGET(ccui_item2, ccui_win, ring(418, 390));
  UI_WIDGET(ccui_item4, ccui_win, ring(418, 230));
  UI_WIDGET(ccui_item5, ccui_win, ring(418, 336).hidden());
  UI_WIDGET(ccui_item1, ccui_win, ring(118, 390));
  UI_WIDGET(ccui_item3, ccui_win, ring(118, 230));
  UI_WIDGET(ccui_itemLv2, ccui_win, synthesis::gemName("红蓝宝石", 418, 440));
  UI_WIDGET(ccui_itemLv4, ccui_win, synthesis::gemName("攻击宝石", 418, 280));
  UI_WIDGET(ccui_itemLv5, ccui_win, synthesis::gemName("暴击宝石", 418, 386).hidden());
  UI_WIDGET(ccui_itemLv1, ccui_win, synthesis::gemName("红蓝宝石", 118, 440));
  UI_WIDGET(ccui_itemLv3, ccui_win, synthesis::gemName("暴击宝石", 118, 280));

  UI_WIDGET(ccui_whyBtn, ccui_win, appButton(look::help).at(500, 500));
  UI_WIDGET(ccui_replaceBtn, ccui_win, appButton(look::standard, "替换").at(130, 50));
  UI_WIDGET(ccui_composeBtn, ccui_win, appButton(look::second, "卸下").at(410, 50));  // take off

  UI_WIDGET(ccui_arrow2, ccui_win, synthesis::gainArrow(448, 420));
  UI_WIDGET(ccui_arrow4, ccui_win, synthesis::gainArrow(448, 260));
  UI_WIDGET(ccui_arrow5, ccui_win, synthesis::gainArrow(448, 366).hidden());
  UI_WIDGET(ccui_arrow1, ccui_win, synthesis::gainArrow(148, 420));
  UI_WIDGET(ccui_arrow3, ccui_win, synthesis::gainArrow(148, 260));
  UI_WIDGET(ccui_allBtn, ccui_win, appButton(look::standard, "一键镶嵌").at(270, 50).hidden());
  UI_WIDGET(ccui_Layer, ccui_win, panel(330, 315).at(535, 55));
  UI_WIDGET(ccui_add2, ccui_win, synthesis::addMark(418, 390));
  UI_WIDGET(ccui_add4, ccui_win, synthesis::addMark(418, 230));
  UI_WIDGET(ccui_add5, ccui_win, synthesis::addMark(418, 336).hidden());
  UI_WIDGET(ccui_add1, ccui_win, synthesis::addMark(118, 390));
  UI_WIDGET(ccui_add3, ccui_win, synthesis::addMark(118, 230));
  UI_WIDGET(ccui_midBg, ccui_win, image(frame::itemSlot).at(268, 300));
  UI_WIDGET(ccui_choose2, ccui_win, selection(418, 390));
  UI_WIDGET(ccui_choose4, ccui_win, selection(418, 230));
  UI_WIDGET(ccui_choose5, ccui_win, selection(418, 336));
  UI_WIDGET(ccui_choose1, ccui_win, selection(118, 390));
  UI_WIDGET(ccui_choose3, ccui_win, selection(118, 230));

  // One attribute a plate
  UI_WIDGET(ccui_sxbg2, ccui_win, plate(418, 334));
  UI_WIDGET(ccui_sxbg4, ccui_win, plate(418, 174));
  UI_WIDGET(ccui_sxbg5, ccui_win, plate(418, 280).hidden());
  UI_WIDGET(ccui_sxbg1, ccui_win, plate(118, 334));
  UI_WIDGET(ccui_sxbg3, ccui_win, plate(118, 174));
  UI_WIDGET(ccui_property1, ccui_win, synthesis::attributeName("神龙攻击：", 48, 334));
  UI_WIDGET(ccui_value1, ccui_win, synthesis::attributeValue("100000", 128, 334));
  UI_WIDGET(ccui_property2, ccui_win, synthesis::attributeName("神龙防御：", 348, 334));
  UI_WIDGET(ccui_value2, ccui_win, synthesis::attributeValue("10000", 428, 334));
  UI_WIDGET(ccui_property3, ccui_win, synthesis::attributeName("魂魄攻击：", 48, 174));
  UI_WIDGET(ccui_value3, ccui_win, synthesis::attributeValue("100000", 128, 174));
  UI_WIDGET(ccui_property4, ccui_win, synthesis::attributeName("魂魄防御：", 348, 174));
  UI_WIDGET(ccui_value4, ccui_win, synthesis::attributeValue("100000", 428, 174));
  UI_WIDGET(ccui_property5, ccui_win, synthesis::attributeName("物防：", 125, 305).hidden());
  UI_WIDGET(ccui_value5, ccui_win, synthesis::attributeValue("100000", 173, 305).hidden());
  UI_WIDGET(ccui_property6, ccui_win, synthesis::attributeName("魔防：", 353, 280).hidden());
  UI_WIDGET(ccui_value6, ccui_win, synthesis::attributeValue("100000", 401, 280).hidden());
  UI_WIDGET(ccui_property7, ccui_win, synthesis::attributeName("暴伤：", 353, 140).hidden());
  UI_WIDGET(ccui_value7, ccui_win, synthesis::attributeValue("100000", 401, 140).hidden());

  // Second names, placed against the equipment as on the five-socket page, so they do not meet these sockets
  UI_WIDGET(ccui_itemName4, ccui_win, synthesis::secondName("红蓝宝石", 310, 490));
  UI_WIDGET(ccui_itemName1, ccui_win, synthesis::secondName("攻击宝石", 169, 388));
  UI_WIDGET(ccui_itemName5, ccui_win, synthesis::secondName("暴击宝石", 451, 388));
  UI_WIDGET(ccui_itemName2, ccui_win, synthesis::secondName("物防宝石", 223, 222));
  UI_WIDGET(ccui_itemName3, ccui_win, synthesis::secondName("魔防宝石", 397, 222));
  UI_WIDGET(ccui_wayBtn, ccui_win, appButton(look::itemWay).at(700, 32));
  UI_WIDGET(ccui_wordBtn, ccui_win, appButton({"dragonGemWin_word7.png", "dragonGemWin_word7.png"}).at(270, 22).hidden());

  // The total gem level, hidden. Its plate's name goes over to the combat power plate below.
  UI_SHADOWED(ccui_Image_7, ccui_win, image("dragonGemWin_upgradeBg.png").at(125, 500).hidden());
  UI_WIDGET(ccui_btn1, ccui_win, appButton({"dragonGemWin_btn.png"}).at(35, 500).hidden());
  UI_WIDGET(ccui_propertyBtn, ccui_win, label("宝石总等级", 14, colour::value).at(118, 500).hidden());  // a label, not a button
  UI_WIDGET(ccui_propertyNum, ccui_win, label("100", 14, colour::greenValue).at(155, 500, anchor::left).hidden());

  // The right-hand column
  UI_WIDGET(ccui_Image_7, ccui_win, stretched("com_battleBg1.png", 325, 80).at(700, 475));
  UI_WIDGET(ccui_battle, ccui_win, image("com_battle1.png").at(610, 475));
  UI_WIDGET(ccui_mainBtn, ccui_win, appButton(look::third).at(640, 412).hidden());
  UI_WIDGET(ccui_mainLabel, ccui_win, label("神  龙", 20, colour::captionGold).at(640, 412).hidden());
  UI_WIDGET(ccui_specialBtn, ccui_win, appButton(look::third).at(760, 412).hidden());
  UI_WIDGET(ccui_specialLabel, ccui_win, label("特  装", 20, colour::captionGold).at(760, 412).hidden());
  UI_WIDGET(ccui_Layer2, ccui_win, panel(330, 360).at(535, 55));
  UI_WIDGET(ccui_mid, ccui_win, image("equipCreate_belt.png").at(268, 300));
};

}  // namespace ccs_ui
