#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The side panel of the hang-up map: kills and experience per hour and the drop rate on a dark band, over three picture buttons for
/// challenging, sweeping and leaving the battle.
class hangUpRightWin_ExportJson final : public StreamedLayout {
  // A button is a picture with its caption picture as its child; the owner makes it answer touches.
  static constexpr ImageDesign button(float y) { return stretched("hangUp_btnBg.png", 151, 49).at(128.5F, y); }
  static constexpr ImageDesign caption(Literal frame) { return stretched(frame, 99, 28).at(75.5F, 24.5F); }
  static constexpr LabelDesign name(Literal text, float x, float y) { return label(text, 20, colour::listHeading).at(x, y, anchor::left); }
  static constexpr LabelDesign value(Literal sample, float x, float y) { return label(sample, 20, colour::white).at(x, y); }

 public:
  UI_STREAMED(hangUpRightWin_ExportJson, "commonUI0", "hangUpMap0");

  UI_TOP(ccui_root, panel(205, 288).tag(4));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(205, 288).at(102, 144, anchor::centre).tag(5));
  UI_WIDGET(ccui_bg, ccui_win, panel(202, 101).at(1.5F, 186).tag(14));
  UI_TINTED_LAYER(ccui_bg, colour::black, 200);

  UI_WIDGET(ccui_btn_challenge, ccui_win, button(133).tag(13));
  UI_WIDGET(ccui_Image_15, ccui_btn_challenge, caption("hangUp_challenge.png").tag(19));
  UI_WIDGET(ccui_btn_clean, ccui_win, button(79).tag(16));
  UI_WIDGET(ccui_Image_15_0, ccui_btn_clean, caption("hangUp_clean.png").tag(30));
  UI_WIDGET(ccui_btn_leave, ccui_win, button(23).tag(18));
  UI_WIDGET(ccui_Image_15_0_1, ccui_btn_leave, caption("hangUp_leftBattle.png").tag(32));

  UI_WIDGET(ccui_killLabel, ccui_win, name("杀怪 / 小时：", 15.5F, 266).tag(20));
  UI_WIDGET(ccui_expLabel, ccui_win, name("经验 / 小时：", 15.5F, 237).tag(22));
  UI_WIDGET(ccui_dropLabel, ccui_win, name("物 品 掉 落：", 16.5F, 208).tag(24));
  UI_WIDGET(ccui_killAttr, ccui_win, value("10000", 167.5F, 266).tag(25));
  UI_WIDGET(ccui_expAttr, ccui_win, value("100000", 167.5F, 237).tag(27));
  UI_WIDGET(ccui_dropAttr, ccui_win, value("6%", 168.5F, 208).tag(28));
};

}  // namespace ccs_ui
