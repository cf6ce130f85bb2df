#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The window of the Volm companion "魁 岳": the summon and imprint tabs left of the frame, and the empty page layer
/// `ccui_mainLayer` (890 by 520) where the owner shows the chosen tab's page. It stands by itself.
class VolmWin_ExportJson final : public StreamedLayout {
  static constexpr PushButtonDesign tab(Literal caption, float y) { return pushButton(look::tab, caption, 22, colour::body).at(9, y); }

 public:
  UI_STREAMED(VolmWin_ExportJson, "commonUI0", "VolmWin0");

  UI_TOP(ccui_root, panel(960, 600).tag(1079));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(960, 600).tag(1080));
  UI_WIDGET(ccui_bg1, ccui_win, nineSlice(frame::window, 916, 560).at(499, 269).tag(1081));
  UI_WIDGET(ccui_titleBg, ccui_win, nineSlice(frame::wideTitlePlate, 480, 58).at(496, 558).tag(1082));
  UI_WIDGET(ccui_title, ccui_titleBg, label("魁 岳", 22, colour::windowTitle).at(240, 21).tag(1083));
  UI_WIDGET(ccui_summonBtn, ccui_win, tab("召唤", 487).tag(1084));
  UI_WIDGET(ccui_markBtn, ccui_win, tab("刻印", 421).tag(1086));
  UI_WIDGET(ccui_mainLayer, ccui_win, panel(890, 520).at(55, 2).tag(1087));
  UI_WIDGET(ccui_closeBtn, ccui_win, pushButton(look::closeInAllStates).at(947, 541).tag(1338));  // over the page
};

}  // namespace ccs_ui
