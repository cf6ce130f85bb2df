#pragma once

#include "ccs_ui/designs/forge_parts.h"

namespace ccs_ui {

/// The enhance page, for the forge window's page area: the slot's equipment over the material with its count, the table of the
/// enhance level and three attributes now and next, the gold-coin cost and the two enhance buttons; at the top the total enhance
/// level beside the resonance button. The blessing bar, the maximum-reached panel, the note on returned materials and the
/// success-rate mark start hidden; the hint for an empty slot shows over the table until the owner hides it.
class equipCreateWin_upgrade_ExportJson final : public EagerLayout {
  static constexpr ImageDesign field(float width, float x, float y) { return nineSlice(frame::amountField, width, 24).at(x, y); }
  static constexpr LabelDesign caption(Literal text, float x, float y) {
    return label(text, 18, colour::attributeName).aligned(HAlign::centre).at(x, y);
  }
  static constexpr LabelDesign now(float y) { return label("123456", 18, colour::value).wrapped(150, 24).at(105, y, anchor::left); }
  static constexpr LabelDesign next(float y) { return label("123456", 18, colour::greenValue).wrapped(150, 24).at(360, y, anchor::left); }
  static constexpr ImageDesign gain(float y) { return image(forge::gainArrow).at(499, y); }

 public:
  UI_TOP(ccui_root, panel(541, 508));
  UI_WIDGET(ccui_win, ccui_root, panel(541, 508));
  UI_WIDGET(ccui_Bg, ccui_win, image("attrName_token.png").at(270, 250));

  // The material under the equipment
  UI_WIDGET(ccui_Bg3_1, ccui_win, nineSlice(frame::materialLink, 22, 50).at(270, 353));
  UI_WIDGET(ccui_Bg3, ccui_win, image(forge::materialBase).at(273, 310));
  UI_WIDGET(ccui_itemBg1, ccui_win, image(forge::slotFrame).at(274, 300));
  UI_WIDGET(ccui_itemAdd1, ccui_win, image(forge::plus).at(274, 300));

  // Now and next
  UI_WIDGET(ccui_Label_level, ccui_win, caption("强化等级：", 51, 212));
  UI_WIDGET(ccui_Label_ability1, ccui_win, caption("攻击属性：", 51, 183));
  UI_WIDGET(ccui_Label_ability2, ccui_win, caption("攻击属性：", 51, 154));
  UI_WIDGET(ccui_Label_ability3, ccui_win, caption("攻击属性：", 50, 125));
  UI_WIDGET(ccui_arrow, ccui_win, nineSlice(forge::nextArrow, 89, 103).at(304, 170));
  UI_WIDGET(ccui_image1, ccui_win, field(155, 178, 212));
  UI_WIDGET(ccui_image2, ccui_win, field(155, 178, 183));
  UI_WIDGET(ccui_image3, ccui_win, field(155, 178, 154));
  UI_WIDGET(ccui_image4, ccui_win, field(155, 178, 124));
  UI_WIDGET(ccui_image5, ccui_win, field(155, 433, 212));
  UI_WIDGET(ccui_image6, ccui_win, field(155, 433, 183));
  UI_WIDGET(ccui_image7, ccui_win, field(155, 433, 154));
  UI_WIDGET(ccui_image8, ccui_win, field(155, 434, 125));
  UI_WIDGET(ccui_image9, ccui_win, field(212, 340, 88));
  UI_WIDGET(ccui_Label_cost, ccui_win, caption("金币消耗：", 156, 88));
  UI_WIDGET(ccui_Image_42, ccui_win, image(frame::goldCoin).at(221, 88));
  UI_WIDGET(ccui_value_1, ccui_win, now(212));
  UI_WIDGET(ccui_value_2, ccui_win, now(183));
  UI_WIDGET(ccui_value_3, ccui_win, now(154));
  UI_WIDGET(ccui_value_4, ccui_win, now(125));
  UI_WIDGET(ccui_value_5, ccui_win, next(212));
  UI_WIDGET(ccui_value_6, ccui_win, next(183));
  UI_WIDGET(ccui_value_7, ccui_win, next(154));
  UI_WIDGET(ccui_value_8, ccui_win, next(125));
  UI_WIDGET(ccui_value_gold, ccui_win, label("123456", 18, colour::value).wrapped(212, 24).at(237, 88, anchor::left));
  UI_WIDGET(ccui_Image_arrow1, ccui_win, gain(212));
  UI_WIDGET(ccui_Image_arrow2, ccui_win, gain(182));
  UI_WIDGET(ccui_Image_arrow3, ccui_win, gain(153));
  UI_WIDGET(ccui_Image_arrow4, ccui_win, gain(124));

  UI_WIDGET(ccui_btn_sure, ccui_win, appButton(look::second, "强 化", 20, colour::captionGold).at(323, 30));
  UI_WIDGET(ccui_btn_onekey, ccui_win, appButton(look::standard, "一键强化").at(176, 30));
  UI_WIDGET(ccui_btn_help, ccui_win, appButton(look::help).at(517, 480));
  UI_WIDGET(ccui_itemLayer1, ccui_win, panel(65, 65).at(238, 382));  // the equipment's slot
  UI_WIDGET(ccui_itemLayer2, ccui_win, panel(65, 65).at(242, 267));  // the material's

  // Shown once the slot has reached its limit
  UI_WIDGET(ccui_limitLayer, ccui_win, panel(212, 56).at(336, 167).hidden());
  UI_WIDGET(ccui_Label1, ccui_limitLayer, label("已达上限", 20, colour::greenValue).at(106, 41));
  UI_WIDGET(ccui_Label2, ccui_limitLayer, label("（角色2转解锁强化到40级）", 16, colour::softWarning).at(101, 12));

  UI_WIDGET(ccui_num, ccui_win, label("+40", 14, forge::slotLevel).at(292, 441));
  UI_WIDGET(ccui_tips, ccui_win, label("该装备格子需要穿戴装备才能进行强化操作", 20, colour::white).at(267, 174));
  UI_WIDGET(ccui_tips2, ccui_win, label("超额部分将返还等价材料", 18, {101, 255, 3}).at(278, 336).hidden());

  // The total enhance level
  UI_WIDGET(ccui_Image_6, ccui_win, image("equipCreateWin_upgradeBg.png").at(71, 472));
  UI_WIDGET(ccui_resonateBtn, ccui_win, appButton({"equipCreateWin_upgradeBtn1.png"}).at(21, 470));
  UI_WIDGET(ccui_Label_8, ccui_win, label("强化总等级", 14, colour::body).at(44, 472, anchor::left));
  UI_WIDGET(ccui_allNumber, ccui_win, label("40", 14, {0, 255, 76}).at(116, 472, anchor::left));
  UI_WIDGET(ccui_value_cost, ccui_win, label("100", 18, colour::value).at(272, 241));

  UI_WIDGET(ccui_blessingBarLayer, ccui_win, panel(280, 30).at(132, 472).hidden());
  UI_WIDGET(ccui_Image_9, ccui_blessingBarLayer, image("equipCreate_blessingBg.png").at(137, 16));
  UI_WIDGET(ccui_blessingBar, ccui_blessingBarLayer, loadingBar("equipCreate_blessingBar.png", 196, 12).at(172, 15));
  UI_WIDGET(ccui_Label_blessing, ccui_blessingBarLayer, label("999/999", 16, colour::value).at(160, 14));

  UI_WIDGET(ccui_Bg7, ccui_win, image("equipCreate_lable_possibility.png").at(260, 362).hidden());
  UI_WIDGET(ccui_way, ccui_win, image("com_ItemWay2.png").at(451, 29));  // an image, not a button
};

}  // namespace ccs_ui
