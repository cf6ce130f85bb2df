#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The panel in which the player looks at an item before sending it in chat. The owner shows the item's tip in `ccui_commontxt`,
/// which has the size of the item tip's window; until then two prompts stand there.
class goodstipsWin_ExportJson final : public ReportingLayout {
  static constexpr LabelDesign prompt(Literal text, float x, float y) { return label(text, 20, colour::black).at(x, y); }

 public:
  UI_REPORTING(goodstipsWin_ExportJson, "commonUI0", "navUI0", "roleWin0", "roleWin1");

  UI_TOP(ccui_root, panel(429, 410).tag(68));
  UI_WIDGET(ccui_win, ccui_root, panel(429, 410).tag(69));
  UI_WIDGET(ccui_Image_17, ccui_win, nineSlice("com_equipLayerBg.png", {200, 200, 10, 10}, 429, 410).at(214, 203).tag(164));
  UI_WIDGET(ccui_Image_2, ccui_win, stretched("com_tipsBg.png", 419, 399).at(214, 203).tag(70));
  UI_WIDGET(ccui_commontxt, ccui_win, panel(419, 399).tag(317));
  UI_WIDGET(ccui_Label_20, ccui_commontxt, prompt("请选择道具查看", 216, 229).tag(228));
  UI_WIDGET(ccui_Label_20_0, ccui_commontxt, prompt("每次最多发送两个道具", 215, 202).tag(230));
};

}  // namespace ccs_ui
