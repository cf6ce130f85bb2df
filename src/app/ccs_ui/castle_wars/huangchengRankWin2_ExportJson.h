#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The flag capture's rankings in the battle: two tabs over a list area with three column heads and a bar for the player's own row,
/// and beside them a band with the arrow and quit buttons, which stay when the ranking is hidden.
class huangchengRankWin2_ExportJson final : public StreamedLayout {
  static constexpr ButtonLook tab{"GVG_btn2.png", "GVG_btn2.png", "GVG_btn1.png", 18, colour::listHeading};
  static constexpr LabelDesign head(float x) { return label("排名", 16, colour::headingCream).at(x, 168); }

 public:
  UI_STREAMED(huangchengRankWin2_ExportJson, "battleWin0", "commonUI0", "huangchengGVGWin0");

  UI_TOP(ccui_root, panel(320, 230).tag(3085));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(320, 230).tag(3086));
  UI_WIDGET(ccui_leftLayer, ccui_win, panel(320, 80).at(2, 141).tag(3087));
  UI_WIDGET(ccui_arrow, ccui_leftLayer, pushButton({"GVG_arrow.png"}).flippedX().at(202, 62).tag(3088));
  UI_WIDGET(ccui_quitBtn, ccui_leftLayer, pushButton({"GVG_backBtn.png", "GVG_backBtn.png", "GVG_backBtn.png"}).at(272, 49).tag(3089));

  UI_WIDGET(ccui_mainLayer, ccui_win, panel(224, 224).tag(3090));
  UI_WIDGET(ccui_personalBtn, ccui_mainLayer, pushButton(tab, "杀敌排名").nineSliced(90, 40).at(46, 203).tag(3091));
  UI_WIDGET(ccui_guildBtn, ccui_mainLayer, pushButton(tab, "旗子排名").nineSliced(90, 40).at(135, 202).tag(3093));
  UI_WIDGET(ccui_bg, ccui_mainLayer, stretched("GVG_bg.png", 235, 200).at(114, 87).tag(3094));  // over the tabs' lower edges
  UI_WIDGET(ccui_myLayer, ccui_mainLayer, nineSlice("GVG_mytitle.png", {0, 0, 133, 20}, 224, 30).at(111, 14).tag(3095));
  UI_WIDGET(ccui_rankLayer, ccui_mainLayer, panel(226, 125).at(0, 28).tag(3096));
  UI_WIDGET(ccui_Label1, ccui_mainLayer, head(22).tag(3097));
  UI_WIDGET(ccui_Label2, ccui_mainLayer, head(109).tag(3099));
  UI_WIDGET(ccui_Label3, ccui_mainLayer, head(219).anchored(anchor::right).tag(3100));
};

}  // namespace ccs_ui
