#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The soul-casting window "铸魂", over the whole screen: on the left the piece's slot joined by a bar to the slot of what it becomes,
/// with their names and the essence needed; on the right the effects, which show a hint until a piece is put in. The rules button
/// and the button "铸魂" stand below. The names and the amount are empty until the owner writes them.
class equipSoulWin_ExportJson final : public ReportingLayout {
  static constexpr Colour slotName{219, 147, 103};
  static constexpr ImageDesign slot(float x) { return image("mainItemBg3.png").lateSize(84, 82).at(x, 194); }

 public:
  UI_REPORTING(equipSoulWin_ExportJson, "commonUI0", "equipSoulWin0");

  UI_TOP(ccui_root, panel(960, 640).tag(3));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(960, 640).tag(4));
  UI_TINTED_LAYER(ccui_win, colour::paleBlueLayer, 100);
  UI_WIDGET(ccui_titleBg, ccui_win, image("com_winTitleBg.png").lateSize(961, 64).at(480, 608).tag(5));
  UI_WIDGET(ccui_Label_17, ccui_win, label("铸魂", 24, colour::headingCream).at(480, 607).tag(20));
  UI_WIDGET(ccui_winBg, ccui_win, image("com_winBg.png").lateSize(960, 577).at(480, 288).tag(7));
  UI_WIDGET(ccui_mainBg, ccui_win, nineSlice("mainFrameBg6.png", {54, 45, 1, 1}, 905, 446).at(480, 330).tag(8));
  UI_WIDGET(ccui_mainBg2, ccui_win, nineSlice(frame::propertyPanel, 882, 340).at(480, 372).tag(9));
  UI_WIDGET(ccui_leftBg, ccui_win, image("equipSoul_Bg.png").lateSize(470, 339).at(272, 378).tag(11));

  // The piece now and after soul casting
  UI_WIDGET(ccui_leftLayer, ccui_win, panel(460, 340).at(42, 206).tag(12));
  UI_WIDGET(ccui_item1, ccui_leftLayer, slot(98).tag(21));
  UI_WIDGET(ccui_itemAdd, ccui_leftLayer, image("equipadd.png").lateSize(74, 74).at(98, 194).tag(24));
  UI_WIDGET(ccui_item2, ccui_leftLayer, slot(346).tag(23));
  UI_WIDGET(ccui_line, ccui_leftLayer, stretched("com_listbg5.png", 164, 28).at(222, 197).tag(25));
  UI_WIDGET(ccui_nameLabel1, ccui_leftLayer, label("", 20, slotName).at(96, 118).tag(26));
  UI_WIDGET(ccui_nameLabel2, ccui_leftLayer, label("", 20, slotName).at(346, 118).tag(28));
  UI_WIDGET(ccui_tipsLabel, ccui_leftLayer, label("需要铸魂精华:", 18, colour::headingCream).at(156, 29).tag(30));
  UI_WIDGET(ccui_numLabel, ccui_leftLayer, label("", 18, colour::highlightGreen).at(223, 29, anchor::left).tag(31));
  UI_WIDGET(ccui_leftTitleLabel, ccui_leftLayer, label("铸魂升级", 20, colour::headingCream).at(225, 300).tag(32));

  // The effects
  UI_WIDGET(ccui_rightLayer, ccui_win, panel(420, 340).at(502, 206).tag(18));
  UI_WIDGET(ccui_rightTitleLabel, ccui_rightLayer, label("铸魂效果", 20, colour::headingCream).at(211, 300).tag(33));
  UI_WIDGET(ccui_cuttingLine, ccui_rightLayer, stretched("equipSoul_cuttingLine.png", 324, 3).at(211, 273).tag(34));
  UI_WIDGET(ccui_AttributesLayer, ccui_rightLayer, panel(350, 200).at(36, 69).tag(46));
  UI_WIDGET(ccui_txtLabel, ccui_AttributesLayer, label("请放入需要铸魂的装备", 20, colour::lightText).at(176, 77).tag(50));

  // The rules button's caption is a label of its own beside it
  UI_WIDGET(ccui_helpBtn, ccui_win, pushButton({"mainBtn1.png", "mainBtn1.png", "mainBtn1.png"}).at(65, 147).tag(14));
  UI_WIDGET(ccui_helpLabel, ccui_win, label("规则", 16, colour::headingCream).at(91, 149, anchor::left).tag(15));
  UI_WIDGET(ccui_equipSoulBtn, ccui_win,
            pushButton({"com_btnStyle2N.png", "com_btnStyle2N.png", "com_btnStyle2NG.png", 20, colour::captionLight}, "铸魂")
                .at(722, 160)
                .tag(16));
  UI_WIDGET(ccui_closeBtn, ccui_win, pushButton(look::close).at(932, 607).tag(19));
  UI_WIDGET(ccui_win9, ccui_win, panel(960, 640).at(1, 2).tag(55));
};

}  // namespace ccs_ui
