/*
 * Builds a fixed widget tree from compile-time designs: each UI_WIDGET names a widget, the parent
 * it hangs on and its design, and positions count from that parent. The attribute column hangs on
 * ccui_propNode and the contract text and bar on ccui_lvLayer, so moving a group moves its
 * children. Siblings are drawn in the order of their declaration, so reordering lines can change
 * what covers what. Texts and visibility are the owner's to change.
 */
#pragma once

#include "ccs_ui/designs/hero_parts.h"

namespace ccs_ui {

/// The hero contract page of the hero window: six attributes now and after the next contract level with the level-up button below
/// them, and the contract panel with what the role and the hero give each other and the contract bar. Fills the 900 by 530 page area.
class heroWin_contract_ExportJson final : public EagerLayout {
  static constexpr LabelDesign value(float x, float y) { return hero::value("100", 16).at(x, y, anchor::left); }
  static constexpr ImageDesign arrow(float x, float y) { return image("herogod_rightarrow.png").at(x, y); }
  /// Shown in the place of the next value.
  static constexpr LabelDesign increase(float y) { return label("100", 16, hero::increase).at(212, y, anchor::left).hidden(); }
  static constexpr LabelDesign share(Literal sample) { return label(sample, 16, hero::increase); }

 public:
  UI_TOP(ccui_root, panel(900, 530));
  UI_COLOUR_LAYER(ccui_root);
  // The inner panel's offset differs from that of the other hero pages, so coordinates can't be
  // copied between them unchanged: x 607 here is 605 in the root.
  UI_WIDGET(ccui_win, ccui_root, panel(900, 530).at(-2, 0));
  UI_WIDGET(ccui_leftBg, ccui_win, emptyImage().at(459, 268));

  // The attributes: caption, value now, arrow, value after the next level
  UI_WIDGET(ccui_propNode, ccui_win, panel(270, 390).at(607, 86));
  // The rows stand at 300, 272, 243, 215, 187 and 160. The step varies from 27 to 29, so a row's y
  // can't be computed from its number; moving a row means changing the same y in its six widgets.
  UI_WIDGET(ccui_Image_1, ccui_propNode, hero::rowBand(300));
  UI_WIDGET(ccui_Label_1, ccui_propNode, hero::smallCaption("生 命 值：", 48, 300));
  UI_WIDGET(ccui_Label_1_1, ccui_propNode, value(92, 300));
  UI_WIDGET(ccui_arrow1, ccui_propNode, arrow(177, 300));
  UI_WIDGET(ccui_Label_1_1_0, ccui_propNode, value(196, 300));
  // Starts at 212 on the line where the next value starts at 196, so the two would print over each
  // other. Showing this label means hiding ccui_Label_1_1_0; the other five rows pair up the same
  // way.
  UI_WIDGET(ccui_addLabel1, ccui_propNode, increase(300));
  UI_WIDGET(ccui_Image_2, ccui_propNode, hero::rowBand(272));
  UI_WIDGET(ccui_Label_2, ccui_propNode, hero::smallCaption("魔 法 值：", 48, 272));
  UI_WIDGET(ccui_Label_1_2, ccui_propNode, value(92, 272));
  UI_WIDGET(ccui_arrow2, ccui_propNode, arrow(178, 272));
  UI_WIDGET(ccui_Label_1_2_0, ccui_propNode, value(196, 272));
  UI_WIDGET(ccui_addLabel2, ccui_propNode, increase(272));
  UI_WIDGET(ccui_Image_3, ccui_propNode, hero::rowBand(243));
  UI_WIDGET(ccui_Label_3, ccui_propNode, hero::smallCaption("物理攻击：", 51, 243));
  UI_WIDGET(ccui_Label_1_3, ccui_propNode, value(92, 243));
  UI_WIDGET(ccui_arrow3, ccui_propNode, arrow(178, 243));
  UI_WIDGET(ccui_Label_1_3_0, ccui_propNode, value(196, 243));
  UI_WIDGET(ccui_addLabel3, ccui_propNode, increase(243));
  UI_WIDGET(ccui_Image_4, ccui_propNode, hero::rowBand(215));
  UI_WIDGET(ccui_Label_4, ccui_propNode, hero::smallCaption("物理防御：", 51, 215));
  UI_WIDGET(ccui_Label_1_4, ccui_propNode, value(93, 215));
  UI_WIDGET(ccui_arrow4, ccui_propNode, arrow(178, 215));
  UI_WIDGET(ccui_Label_1_4_0, ccui_propNode, value(196, 215));
  UI_WIDGET(ccui_addLabel4, ccui_propNode, increase(215));
  UI_WIDGET(ccui_Image_5, ccui_propNode, hero::rowBand(187));
  UI_WIDGET(ccui_Label_5, ccui_propNode, hero::smallCaption("魔法防御：", 51, 187));
  UI_WIDGET(ccui_Label_1_5, ccui_propNode, value(93, 187));
  UI_WIDGET(ccui_arrow5, ccui_propNode, arrow(178, 187));
  UI_WIDGET(ccui_Label_1_5_0, ccui_propNode, value(196, 187));
  UI_WIDGET(ccui_addLabel5, ccui_propNode, increase(187));
  UI_WIDGET(ccui_Image_6, ccui_propNode, hero::rowBand(160));
  UI_WIDGET(ccui_Label_6, ccui_propNode, hero::smallCaption("伤害追加：", 51, 160));
  UI_WIDGET(ccui_Label_1_6, ccui_propNode, value(93, 160));
  UI_WIDGET(ccui_arrow6, ccui_propNode, arrow(178, 160));
  UI_WIDGET(ccui_Label_1_6_0, ccui_propNode, value(196, 160));
  UI_WIDGET(ccui_addLabel6, ccui_propNode, increase(160));

  // Reaches from y 357 to 417, beyond the column's height of 390, while the level-up button lies
  // below its floor. Clipping on ccui_propNode would cut both.
  UI_WIDGET(ccui_effectPanel, ccui_propNode, panel(200, 60).at(34, 357));
  UI_WIDGET(ccui_Image_92, ccui_propNode, image("herocontract_image3.png").at(133, 331));
  UI_WIDGET(ccui_Image_49, ccui_propNode, image("herocontract_image5.png").at(133, 119));
  UI_WIDGET(ccui_lvBtn, ccui_propNode, appButton(hero::action, "升 级").at(142, -32));  // below the column

  // The contract item
  UI_WIDGET(ccui_goodsLayer, ccui_propNode, panel(70, 70).at(108, 11));
  UI_WIDGET(ccui_goodsLabel, ccui_propNode, label("英雄契约-魂", 16, {219, 18, 255}).at(50, 43));
  UI_WIDGET(ccui_wayBtn, ccui_propNode, appButton(hero::getWay).at(233, 43));

  UI_WIDGET(ccui_nameImg, ccui_win, image("herocontract_name1.png").at(291, 502));

  // The contract panel: an image without a picture, whose children stand about its point
  UI_WIDGET(ccui_lvLayer, ccui_win, emptyImage().at(304, 339));
  UI_WIDGET(ccui_lvBg, ccui_lvLayer, emptyImage().at(40, 40));
  UI_WIDGET(ccui_lvImage, ccui_lvLayer, image("herocontract_image4.png").at(37, 137));
  UI_WIDGET(ccui_Image_36, ccui_lvLayer, image("herocontract_image2.png").at(44, 95));
  UI_WIDGET(ccui_Image_37, ccui_lvLayer, image("herocontract_image1.png").at(45, -4));
  UI_WIDGET(ccui_Label_40, ccui_lvLayer, label("角色额外为英雄提供", 16, colour::wheatText).at(-53, 66));
  UI_WIDGET(ccui_Label_41, ccui_lvLayer, hero::caption("英雄为角色提供", 16).at(-47, -31));
  // The sentence at y 66 is made of separate labels: caption, first share, joining word, second
  // share. Nothing reflows, so a longer text here runs into the joining word at 97, while the
  // second share, anchored at its left, grows away from the rest. The line at -31 is built alike.
  UI_WIDGET(ccui_splitLabel1, ccui_lvLayer, share("50%血量").at(51, 66));
  UI_WIDGET(ccui_splitLabel2, ccui_lvLayer, share("50%防御").at(111, 66, anchor::left));
  UI_WIDGET(ccui_unionLabel1, ccui_lvLayer, share("20%战力").at(48, -31));
  UI_WIDGET(ccui_unionLabel2, ccui_lvLayer, share("暗器助攻").at(111, -31, anchor::left));
  UI_WIDGET(ccui_Label_38, ccui_lvLayer, hero::caption("主角和英雄签订契约，契约等级越高，英雄战斗力提升越高，", 16).at(40, -136));
  UI_WIDGET(ccui_Label_39, ccui_lvLayer, hero::caption("同时，角色为英雄提供的防御和血量就越高。", 16).at(-17, -160));
  UI_WIDGET(ccui_Image_31, ccui_lvLayer, image("herocontract_image6.png").at(-186, -198));
  UI_WIDGET(ccui_barBg, ccui_lvLayer, image("heroforce_barBg.png").at(63, -198));
  // Declared between its background and the number, so the fill covers the one and stays under the
  // other. Centred on 61 and 406 wide, it ends at 264, which is 568 in ccui_win, 39 short of the
  // attribute column.
  UI_WIDGET(ccui_bar, ccui_lvLayer, loadingBar("heroforce_bar.png", 406, 19).at(61, -197));
  UI_WIDGET(ccui_contractValue, ccui_lvLayer, label("100/200", 16, colour::white).at(58, -198));
  UI_WIDGET(ccui_Label_40_0, ccui_lvLayer, label(" 和 ", 16, colour::wheatText).at(97, 66));
  UI_WIDGET(ccui_Label_41_0, ccui_lvLayer, hero::caption("和", 16).at(95, -31));

  // Hangs on ccui_win, not on ccui_lvLayer, though it stands near that group's point: the group
  // can be hidden while this button shows. Its three states share one picture, so the picture
  // doesn't tell a disabled button from an enabled one.
  UI_WIDGET(ccui_activeBtn, ccui_win, appButton({"com_activeBtn.png", "com_activeBtn.png", "com_activeBtn.png"}).at(295, 325).hidden());
};

}  // namespace ccs_ui
