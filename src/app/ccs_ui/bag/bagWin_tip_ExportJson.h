/*
 * Presents two choices in a 328 by 278 pop-up, each as a line of text in the inner panel and a
 * button below. The upper line explains the left button, `ccui_btn_transfer`, and the lower line
 * the right one, `ccui_btn_openvip`. The text lines are coloured fragments joined by their
 * coordinates alone, so a change of wording also shifts the centres.
 */
#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The hint that offers two ways to recycle: teleporting to the recycler, or opening VIP 2.
class bagWin_tip_ExportJson final : public ReportingLayout {
  // The look carries the caption's size and colour, so its button passes just the caption, while
  // `ccui_btn_openvip` passes both itself.
  static constexpr ButtonLook teleport{"com_118_btn1.png", "com_118_btn2.png", "com_106_btn3.png", 20, colour::body};

 public:
  UI_REPORTING(bagWin_tip_ExportJson, "commonUI0", "bagWin0");

  UI_TOP(ccui_root, panel(328, 278).tag(1654));
  UI_WIDGET(ccui_win, ccui_root, panel(328, 278).tag(1655));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(frame::tip, 328, 278).at(164, 139).tag(1656));
  UI_WIDGET(ccui_Image_3, ccui_win, nineSlice(frame::slicedLine, 306, 2).at(164, 233).tag(1657));
  UI_WIDGET(ccui_title, ccui_win, label("提示", 20, colour::tipTitle).at(164, 254).tag(1658));
  UI_WIDGET(ccui_bg2, ccui_win, nineSlice(frame::innerPanel, 306, 160).at(164, 147).tag(1659));
  UI_WIDGET(ccui_btn_transfer, ccui_win, pushButton(teleport, "传 送").at(88, 37).tag(1660));
  // The centres 88 and 240 lie 76 to either side of the window's middle at 164. The VIP level in
  // this caption is written again in `ccui_Label_7`, so the two must change together.
  UI_WIDGET(ccui_btn_openvip, ccui_win, pushButton(look::second, "开通VIP2", 20, colour::body).at(240, 37).tag(1661));

  UI_WIDGET(ccui_Label_1, ccui_win, label("点击", 18, colour::body).at(56, 172).tag(1662));
  UI_WIDGET(ccui_Label_2, ccui_win, label("传送", 18, colour::greenValue).at(92, 172).tag(1664));
  UI_WIDGET(ccui_Label_3, ccui_win, label("立刻前往", 18, colour::body).at(146, 172).tag(1665));
  UI_WIDGET(ccui_Label_4, ccui_win, label("回收NPC", 18, colour::greenValue).at(218, 172).tag(1666));
  UI_WIDGET(ccui_Label_5, ccui_win, label("处", 18, colour::body).at(263, 172).tag(1667));

  UI_WIDGET(ccui_Label_6, ccui_win, label("开通", 18, colour::body).at(56, 122).tag(1668));
  UI_WIDGET(ccui_Label_7, ccui_win, label("VIP2", 18, colour::softWarning).at(93, 122).tag(1669));
  UI_WIDGET(ccui_Label_8, ccui_win, label("，随时随地回收装备！", 18, colour::body).at(202, 122).tag(1670));

  UI_WIDGET(ccui_btnClose, ccui_win, pushButton(look::closeInAllStates).at(305, 254).tag(1671));
};

}  // namespace ccs_ui
