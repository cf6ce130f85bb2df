/*
 * Declares a fixed 260 by 416 layout and holds no selling logic or touch handling of its own. Two
 * helpers fix the look of a row, so each row line gives just its text, colour and position.
 */
#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The pop-up that sets which qualities of equipment hang-up sells by itself: four captions in their quality's colour, each with its
/// check box, and the button "确认设置".
class hangUpSetting_ExportJson final : public StreamedLayout {
  static constexpr LabelDesign quality(Literal text, Colour ink, float y) { return label(text, 20, ink).at(87, y); }
  // The odd literals are harmless: floats of this size lie about 0.000004 apart, so they round to
  // exactly 41 and 43.
  static constexpr CheckBoxDesign box(float x, float y) {
    return checkBox({"com_checkbox_false.png", "com_checkbox_true2.png"}).nineSliced(41.00000138F, 42.999999744F).at(x, y);
  }

 public:
  UI_STREAMED(hangUpSetting_ExportJson, "commonUI0", "hangUpMap0");

  UI_TOP(ccui_root, panel(260, 416).tag(245));
  UI_WIDGET(ccui_win, ccui_root, panel(260, 416).tag(246));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice("mainFrameBg2.png", {23, 20, 1, 1}, 260, 416).at(130, 208).tag(247));
  UI_WIDGET(ccui_cuttingLine, ccui_win, stretched(frame::line, 260, 2).at(128, 350).tag(248));
  UI_WIDGET(ccui_Label_5, ccui_win, label("设置自动出售", 20, colour::lightText).at(127, 381).tag(294));

  UI_WIDGET(ccui_whiteLabel, ccui_win, quality("白色装备", colour::white, 308).tag(296));
  UI_WIDGET(ccui_greenLabel, ccui_win, quality("绿色装备", colour::highlightGreen, 240).tag(298));
  UI_WIDGET(ccui_blueLabel, ccui_win, quality("蓝色装备", {80, 179, 211}, 173).tag(299));
  UI_WIDGET(ccui_purpleLabel, ccui_win, quality("紫色装备", {227, 47, 216}, 106).tag(301));
  // Nothing but height ties a box to its caption: 308, 240, 173 and 106 pair boxes 1 to 4 with
  // white, green, blue and purple. Move both lines of a row together.
  UI_WIDGET(ccui_checkBox1, ccui_win, box(196, 308).tag(302));
  UI_WIDGET(ccui_checkBox2, ccui_win, box(195, 240).tag(304));
  UI_WIDGET(ccui_checkBox3, ccui_win, box(195, 173).tag(305));
  UI_WIDGET(ccui_checkBox4, ccui_win, box(195, 106).tag(306));
  UI_WIDGET(ccui_confirmBtn, ccui_win,
            pushButton({"com_btnStyle1N.png", "com_btnStyle1P.png", "com_btnStyle1PG.png", 20, colour::captionLight}, "确认设置")
                .at(130, 43)
                .tag(307));
};

}  // namespace ccs_ui
