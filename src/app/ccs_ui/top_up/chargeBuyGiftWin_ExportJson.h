#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The gift packs, a page of the event hall. Three pack cards fit side by side in `ccui_Layer`. Both backgrounds start as button
/// frames, for the owner to replace.
class chargeBuyGiftWin_ExportJson final : public EagerLayout {
  static constexpr LabelDesign caption(Literal text, float x, float y) { return label(text, 18, colour::brightGreen).at(x, y); }
  static constexpr LabelDesign value(Literal sample, float x, float y) {
    return label(sample, 18, colour::brightGreen).at(x, y, anchor::left);
  }

 public:
  UI_TOP(ccui_root, panel(669, 499));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(669, 499));
  UI_WIDGET(ccui_bg1, ccui_win, image("com_118_btn6.png").at(334, 445));
  UI_WIDGET(ccui_bg2, ccui_win, image("com_118_btn2.png").at(334, 195));
  UI_WIDGET(ccui_Layer, ccui_win, panel(646, 372).at(14, 9));

  UI_WIDGET(ccui_Label_10, ccui_win, caption("剩余时间：", 58, 410));
  UI_WIDGET(ccui_time, ccui_win, value("示例文字", 99, 410));

  UI_WIDGET(ccui_buyLayer, ccui_win, panel(200, 30).at(494, 396));
  UI_WIDGET(ccui_Label_6, ccui_buyLayer, caption("购买次数：", 78, 13));
  UI_WIDGET(ccui_buy, ccui_buyLayer, value("100", 122, 13));

  UI_WIDGET(ccui_Label_10_0, ccui_win, caption("活动说明：", 58, 442).hidden());
  UI_WIDGET(ccui_text, ccui_win, value("示例文字", 99, 442).hidden());
};

}  // namespace ccs_ui
