/*
 * Shows a fixed explanation in a framed 450 by 240 tip: a title above a line, then four bulleted
 * rows at y 163, 122, 81 and 40. A row is split into labels where its colour changes. Nothing here
 * measures the text, so the coordinates alone join the pieces.
 */
#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The four rules of recycling. Each is a row of centred fragments that follow one another without a gap.
class bagWin_system_information_ExportJson final : public ReportingLayout {
  static constexpr ImageDesign bullet(float y) { return image("bag_tip_point.png").lateSize(24, 25).at(40, y); }

 public:
  UI_REPORTING(bagWin_system_information_ExportJson, "commonUI0", "bagWin0");

  UI_TOP(ccui_root, panel(450, 240).tag(1629));
  UI_WIDGET(ccui_win, ccui_root, panel(450, 240).tag(1630));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(frame::tip, 450, 240).at(225, 120).tag(1631));
  UI_WIDGET(ccui_Image_1, ccui_win, nineSlice(frame::slicedLine, 380, 2).at(225, 193).tag(1632));
  UI_WIDGET(ccui_Image_2, ccui_win, bullet(163).tag(1633));
  UI_WIDGET(ccui_Image_3, ccui_win, bullet(122).tag(1635));
  UI_WIDGET(ccui_Image_4, ccui_win, bullet(81).tag(1636));
  UI_WIDGET(ccui_Image_5, ccui_win, bullet(40).tag(1637));
  UI_WIDGET(ccui_title, ccui_win, label("系统说明", 20, colour::tipTitle).at(225, 213).tag(1638));

  // A Chinese character at size 18 is about 18 wide, so these nine, centred on 139, cover 58 to
  // 220, and the two of `ccui_Label_2`, centred on 238, go on from 220 to 256. If a text gains one
  // character, its centre has to move right by 9 and each later piece in the row by 18.
  UI_WIDGET(ccui_Label_1, ccui_win, label("回收装备可获得相应", 18, colour::body).at(139, 163).tag(1639));
  UI_WIDGET(ccui_Label_2, ccui_win, label("经验", 18, colour::greenValue).at(238, 163).tag(1641));
  UI_WIDGET(ccui_Label_3, ccui_win, label("和", 18, colour::body).at(265, 163).tag(1642));
  UI_WIDGET(ccui_Label_4, ccui_win, label("护盾结晶", 18, colour::itemName).at(310, 163).tag(1643));
  UI_WIDGET(ccui_Label_5, ccui_win, label("奖励", 18, colour::body).at(364, 163).tag(1644));

  UI_WIDGET(ccui_Label_6, ccui_win, label("80级", 18, colour::softWarning).at(77, 122).tag(1645));
  UI_WIDGET(ccui_Label_7, ccui_win, label("后开启回收强化装备功能", 18, colour::body).at(195, 122).tag(1646));

  UI_WIDGET(ccui_Label_8, ccui_win, label("注灵装备不可回收，需", 18, colour::body).at(148, 81).tag(1649));
  UI_WIDGET(ccui_Label_9, ccui_win, label("回灵处理", 18, colour::greenValue).at(274, 81).tag(1650));

  UI_WIDGET(ccui_Label_10, ccui_win, label("全部回收", 18, colour::body).at(94, 40).tag(1651));
  UI_WIDGET(ccui_Label_11, ccui_win, label("的装备", 18, colour::body).at(337, 40).tag(1652));
  // Ten characters centred on 220 cover 130 to 310, which is the space between the end of
  // `ccui_Label_10` and the start of `ccui_Label_11`.
  UI_WIDGET(ccui_Label_12, ccui_win, label("不可回收高于自身等级", 18, colour::greenValue).at(220, 40).tag(1653));  // between the other two
};

}  // namespace ccs_ui
