/*
 * Lays out a decomposition window as a tree of widgets, each naming a parent declared above it and
 * placed in that parent's coordinates. The small design helpers fix the font, colour and shared
 * coordinate of each kind of row, so the list below gives just what differs. Siblings declared
 * later lie over earlier ones, which makes the order part of the design. The texts are samples,
 * and the hint and the tip both start visible, so switching between them is left to the owner.
 */
#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The decomposition window "分解", over a wide screen: on the right a framed area shows the hint to choose a piece or, over it at
/// the same place, the full tip of the chosen piece, with the buttons "批量分解" and "分解" below. The left part stays empty.
/// The tip's worn mark and item holder are made before its background and lie under it.
class equipTipsWin2_ExportJson final : public ReportingLayout {
  static constexpr Colour buttonCaption{199, 176, 134};
  static constexpr LabelDesign line(Literal text, float x, float y) { return label(text, 20, colour::darkInk).at(x, y, anchor::left); }
  // Serves the whole attribute block, heading and values included, one size below the type, career
  // and score lines.
  static constexpr LabelDesign attack(Literal text, float x, float y) { return label(text, 19, colour::darkInk).at(x, y, anchor::left); }
  // The column is fixed at x 306, so y must repeat that of an attribute row for the two to read as
  // one line.
  static constexpr LabelDesign soulCast(float y) { return label("0-0", 19, colour::highlightGreen).at(306, y, anchor::left); }
  // Only the first frame is named. The fixed y keeps both buttons in one row, 23 below the framed
  // area, whose lower edge is 356 - 410 / 2 = 151.
  static constexpr PushButtonDesign redButton(Literal caption, float x) {
    return pushButton({"com_redBtn44.png", {}, {}, 20, buttonCaption}, caption).at(x, 128);
  }

 public:
  UI_REPORTING(equipTipsWin2_ExportJson, "commonUI0");

  UI_TOP(ccui_root, panel(1136, 640).tag(3));
  // Everything else hangs below this panel, so moving it moves the whole window within the root,
  // which is 176 wider.
  UI_WIDGET(ccui_win, ccui_root, panel(960, 640).tag(4));
  UI_WIDGET(ccui_Image_54, ccui_win, image("com_winTitleBg.png").lateSize(961, 64).at(480, 608).tag(288));
  UI_WIDGET(ccui_Label_56, ccui_Image_54, label("分解", 28, colour::captionTan).at(480.5F, 32).tag(290));
  UI_WIDGET(ccui_Image_55, ccui_win, image("com_winBg.png").lateSize(960, 577).at(480, 288).tag(289));
  UI_WIDGET(ccui_Image_57, ccui_win, nineSlice("com_equipLayerBg.png", {200, 200, 100, 100}, 430, 410).at(724, 356).tag(291));

  // The hint, until a piece is chosen
  UI_WIDGET(ccui_common, ccui_win, panel(420, 400).at(515, 156).tag(188));
  UI_WIDGET(ccui_Image_53, ccui_common, nineSlice("mainFrameBg6.png", {50, 40, 1, 1}, 420, 400).at(209, 201).tag(189));
  UI_WIDGET(ccui_Label_54, ccui_common, label("请选择要分解的装备", 20, buttonCaption).at(210, 205).tag(239));

  // The tip of the chosen piece
  UI_WIDGET(ccui_equiptips, ccui_win, panel(450, 440).at(506, 121).tag(139));
  UI_WIDGET(ccui_putOn, ccui_equiptips, image("yzb.png").lateSize(77, 71).at(290, 130).hidden().tag(113));
  // Anchored by its centre, unlike the other panels, so that it lines up with the slot picture at
  // (66, 343).
  UI_WIDGET(ccui_itemBg, ccui_equiptips, panel(72, 72).at(65, 343, anchor::centre).tag(71));
  // Covers the hint's frame: its centre is 506 + 218 = 724 across the window, and the hint's is
  // 515 + 209 = 724.
  UI_WIDGET(ccui_bg, ccui_equiptips, nineSlice("com_tipsBg.png", {0, 0, 1, 1}, 419, 399).at(218, 235).tag(5));
  UI_WIDGET(ccui_titleBg, ccui_equiptips, image("com_tipsTitleBg.png").lateSize(313, 38).at(7, 407, anchor::left).tag(6));
  UI_WIDGET(ccui_labName, ccui_titleBg, label("装备名称", 20, colour::tipItemName).at(11, 19, anchor::left).tag(13));
  // Shares its place with the red level label below. Both start hidden, and showing both would
  // print one over the other.
  UI_WIDGET(ccui_labLevel, ccui_titleBg, label("LV.90", 20, colour::tipLevel).at(96, 19, anchor::left).hidden().tag(14));
  UI_WIDGET(ccui_labBind, ccui_titleBg, label("(绑定)", 20, colour::boundRed).at(180, 19, anchor::left).tag(15));
  UI_WIDGET(ccui_labLevel1, ccui_titleBg, label("LV.90", 20, {247, 33, 33}).at(96, 19, anchor::left).hidden().tag(77));
  UI_WIDGET(ccui_itemBg2, ccui_equiptips, image("mainItemBg2.png").lateSize(72, 74).at(66, 343).tag(7));
  UI_WIDGET(ccui_line, ccui_equiptips, image("com_tipsWinLine.png").lateSize(337, 4).at(194, 300).tag(8));
  UI_WIDGET(ccui_propBg, ccui_equiptips, nineSlice(frame::propertyPanel.name, {10, 10, 74, 48}, 400, 110).at(218, 128).tag(9));
  UI_WIDGET(ccui_arrow1, ccui_equiptips, image("com_arrow1.png").lateSize(30, 47).at(341, 331).tag(72));
  UI_WIDGET(ccui_arrow2, ccui_equiptips, image("com_arrow2.png").lateSize(29, 47).at(315, 331).tag(75));
  UI_WIDGET(ccui_Label_28, ccui_equiptips, attack("基础属性", 30, 282).tag(31));
  // Attribute rows step down by 26 from the heading: 282, 256, 230, 204. The values at x 134 and
  // the soul-casting values at x 306 use the same three heights.
  UI_WIDGET(ccui_labAttr1, ccui_equiptips, attack("物理攻击:", 30, 256).tag(34));
  UI_WIDGET(ccui_labAttr2, ccui_equiptips, attack("魔法攻击:", 30, 230).tag(35));
  UI_WIDGET(ccui_labAttr3, ccui_equiptips, attack("道术攻击:", 30, 204).tag(36));
  UI_WIDGET(ccui_labAttrValue1, ccui_equiptips, attack("0-0", 134, 256).tag(40));
  UI_WIDGET(ccui_labAttrValue2, ccui_equiptips, attack("0-0", 134, 230).tag(41));
  UI_WIDGET(ccui_labAttrValue3, ccui_equiptips, attack("0-0", 134, 204).tag(42));
  UI_WIDGET(ccui_labType, ccui_equiptips, line("类型:", 111, 373).tag(16));
  UI_WIDGET(ccui_labTypeValue, ccui_equiptips, line("类型值", 164, 373).tag(20));
  UI_WIDGET(ccui_labCareer, ccui_equiptips, line("职业:", 111, 347).tag(27));
  UI_WIDGET(ccui_labCareerValue, ccui_equiptips, line("职业值", 164, 347).tag(28));
  UI_WIDGET(ccui_labScore, ccui_equiptips, line("评分:", 111, 321).tag(29));
  UI_WIDGET(ccui_labScoreValue, ccui_equiptips, line("0", 164, 321).tag(30));
  // Given neither size nor position here, unlike its siblings.
  UI_WIDGET(ccui_attrScroll, ccui_equiptips, scrollView().tag(114));
  UI_WIDGET(ccui_soulAttrValue1, ccui_equiptips, soulCast(256).tag(346));
  UI_WIDGET(ccui_soulAttrValue2, ccui_equiptips, soulCast(230).tag(348));
  UI_WIDGET(ccui_soulAttrValue3, ccui_equiptips, soulCast(204).tag(350));

  // The buttons follow the tip because its panel reaches down to y 121, past their centres at 128.
  UI_WIDGET(ccui_btnsolve, ccui_win, redButton("分解", 817).tag(190));
  UI_WIDGET(ccui_btnbatchsolve, ccui_win, redButton("批量分解", 623).tag(191));
  UI_WIDGET(ccui_close, ccui_win, pushButton(look::close).at(926, 609).tag(344));
};

}  // namespace ccs_ui
