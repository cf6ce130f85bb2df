#pragma once

#include "ccs_ui/designs/synthesis_parts.h"

namespace ccs_ui {

/// The inlay page of the forge window, over its page area and right-hand column together. The equipment sits in the middle of the
/// inlay area with five gem sockets round it like the points of a pentagon, socket 2 at the top, 4 and 5 at the sides, 1 and 3
/// below; each socket has its gem name above it and its attribute plate below it. The owner puts the gem equipment picker into
/// `ccui_Layer` on the right.
class gemWin_ExportJson final : public EagerLayout {
  static constexpr ImageDesign ring(float x, float y) { return image("gemWin_circle2.png").at(x, y); }
  static constexpr ImageDesign selection(float x, float y) { return image("gemWin_circle3.png").at(x, y).hidden(); }
  static constexpr ImageDesign onePlate(float x, float y) { return image("gemWin_bg2.png").at(x, y); }
  static constexpr ImageDesign twoPlate(float x, float y) { return nineSlice("gemWin_bg2.png", {71, 14, 1, 1}, 162, 44).at(x, y); }

 public:
  UI_TOP(ccui_root, panel(870, 530));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(870, 530));
  UI_WIDGET(ccui_leftBg1, ccui_win, image("gemWin_bg.png").at(275, 265));

  // The sockets, always in the order 2, 4, 5, 1, 3
  UI_WIDGET(ccui_item2, ccui_win, ring(275, 438));
  UI_WIDGET(ccui_item4, ccui_win, ring(134, 336));
  UI_WIDGET(ccui_item5, ccui_win, ring(416, 336));
  UI_WIDGET(ccui_item1, ccui_win, ring(188, 170));
  UI_WIDGET(ccui_item3, ccui_win, ring(362, 170));
  UI_WIDGET(ccui_itemLv2, ccui_win, synthesis::gemName("红蓝宝石", 275, 488));
  UI_WIDGET(ccui_itemLv4, ccui_win, synthesis::gemName("攻击宝石", 134, 386));
  UI_WIDGET(ccui_itemLv5, ccui_win, synthesis::gemName("暴击宝石", 416, 386));
  UI_WIDGET(ccui_itemLv1, ccui_win, synthesis::gemName("红蓝宝石", 188, 220));
  UI_WIDGET(ccui_itemLv3, ccui_win, synthesis::gemName("暴击宝石", 362, 220));

  UI_WIDGET(ccui_whyBtn, ccui_win, appButton(look::help).at(525, 500));
  UI_WIDGET(ccui_replaceBtn, ccui_win, appButton(look::standard, "替换").at(140, 40).hidden());
  UI_WIDGET(ccui_composeBtn, ccui_win, appButton(look::second, "卸下").at(410, 40).hidden());  // take off

  UI_WIDGET(ccui_arrow2, ccui_win, synthesis::gainArrow(305, 468));
  UI_WIDGET(ccui_arrow4, ccui_win, synthesis::gainArrow(164, 366));
  UI_WIDGET(ccui_arrow5, ccui_win, synthesis::gainArrow(446, 366));
  UI_WIDGET(ccui_arrow1, ccui_win, synthesis::gainArrow(218, 200));
  UI_WIDGET(ccui_arrow3, ccui_win, synthesis::gainArrow(392, 200));
  UI_WIDGET(ccui_allBtn, ccui_win, appButton(look::standard, "一键镶嵌").at(160, 40));
  UI_WIDGET(ccui_onceGem, ccui_win, appButton(look::second, "镶嵌", 20, colour::captionGold).at(390, 40));
  UI_WIDGET(ccui_add2, ccui_win, synthesis::addMark(275, 438));
  UI_WIDGET(ccui_add4, ccui_win, synthesis::addMark(134, 336));
  UI_WIDGET(ccui_add5, ccui_win, synthesis::addMark(416, 336));
  UI_WIDGET(ccui_add1, ccui_win, synthesis::addMark(188, 170));
  UI_WIDGET(ccui_add3, ccui_win, synthesis::addMark(362, 170));
  UI_WIDGET(ccui_midBg, ccui_win, image(frame::itemSlot).at(275, 290));
  UI_WIDGET(ccui_choose2, ccui_win, selection(275, 438));
  UI_WIDGET(ccui_choose4, ccui_win, selection(134, 336));
  UI_WIDGET(ccui_choose5, ccui_win, selection(416, 336));
  UI_WIDGET(ccui_choose1, ccui_win, selection(188, 170));
  UI_WIDGET(ccui_choose3, ccui_win, selection(362, 170));

  // The attribute plates: one row at the top and the sides, two rows below
  UI_WIDGET(ccui_sxbg2, ccui_win, onePlate(275, 382));
  UI_WIDGET(ccui_sxbg4, ccui_win, onePlate(134, 280));
  UI_WIDGET(ccui_sxbg5, ccui_win, onePlate(416, 280).hidden());
  UI_WIDGET(ccui_sxbg1, ccui_win, twoPlate(188, 106));
  UI_WIDGET(ccui_sxbg3, ccui_win, twoPlate(362, 106));
  UI_WIDGET(ccui_property1, ccui_win, synthesis::attributeName("生命：", 118, 116));
  UI_WIDGET(ccui_property2, ccui_win, synthesis::attributeName("魔法：", 118, 96));
  UI_WIDGET(ccui_value1, ccui_win, synthesis::attributeValue("100000", 166, 116));
  UI_WIDGET(ccui_value2, ccui_win, synthesis::attributeValue("10000", 166, 96));
  UI_WIDGET(ccui_property3, ccui_win, synthesis::attributeName("物攻：", 210, 382));
  UI_WIDGET(ccui_value3, ccui_win, synthesis::attributeValue("100000", 258, 382));
  UI_WIDGET(ccui_property4, ccui_win, synthesis::attributeName("暴击：", 292, 116));
  UI_WIDGET(ccui_value4, ccui_win, synthesis::attributeValue("100000", 340, 116));
  UI_WIDGET(ccui_property5, ccui_win, synthesis::attributeName("物防：", 69, 280));
  UI_WIDGET(ccui_value5, ccui_win, synthesis::attributeValue("100000", 117, 280));
  UI_WIDGET(ccui_property6, ccui_win, synthesis::attributeName("魔防：", 351, 280));  // shown, on the hidden plate
  UI_WIDGET(ccui_value6, ccui_win, synthesis::attributeValue("100000", 399, 280));
  UI_WIDGET(ccui_property7, ccui_win, synthesis::attributeName("暴伤：", 292, 96));
  UI_WIDGET(ccui_value7, ccui_win, synthesis::attributeValue("100000", 340, 96));

  // Second names at the upper right of sockets 2, 4, 5, 1 and 3, numbered otherwise
  UI_WIDGET(ccui_itemName4, ccui_win, synthesis::secondName("红蓝宝石", 317, 480));
  UI_WIDGET(ccui_itemName1, ccui_win, synthesis::secondName("攻击宝石", 176, 378));
  UI_WIDGET(ccui_itemName5, ccui_win, synthesis::secondName("暴击宝石", 458, 378));
  UI_WIDGET(ccui_itemName2, ccui_win, synthesis::secondName("物防宝石", 230, 212));
  UI_WIDGET(ccui_itemName3, ccui_win, synthesis::secondName("魔防宝石", 404, 212));
  UI_WIDGET(ccui_wordBtn, ccui_win, appButton({"gemWin_word7.png", "gemWin_word7.png"}).at(275, 22).hidden());

  // The total gem level
  UI_WIDGET(ccui_Image_7, ccui_win, image("gemWin_upgradeBg.png").at(125, 500));
  UI_WIDGET(ccui_btn1, ccui_win, appButton({"gemWin_btn.png"}).at(35, 500));
  UI_WIDGET(ccui_propertyBtn, ccui_win, label("宝石总等级", 14, colour::value).at(118, 500));  // a label, not a button
  UI_WIDGET(ccui_propertyNum, ccui_win, label("100", 14, colour::greenValue).at(155, 500, anchor::left));

  UI_WIDGET(ccui_mid, ccui_win, image("equipCreate_belt.png").at(275, 290));
  UI_WIDGET(ccui_Layer, ccui_win, panel(320, 509).at(550, 10));
  UI_WIDGET(ccui_way, ccui_win, image("com_ItemWay2.png").at(495, 106));  // the get-way button's picture, not a button
};

}  // namespace ccs_ui
