#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The badge that tells how long promoted goods stay valid. The duration and "permanent" start visible on one line: the owner hides one.
class fashionPromotionTips2_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(98, 103));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(98, 103));
  UI_WIDGET(ccui_bg, ccui_win, image("fashionPromotionWin_bg13.png").at(51, 50));

  UI_WIDGET(ccui_Layer, ccui_win, panel(124, 145));
  UI_WIDGET(ccui_timexs, ccui_Layer, label("21天24小时", 14, colour::greenValue).at(14, 11, anchor::left));
  UI_WIDGET(ccui_timeyy, ccui_Layer, label("永久", 16, colour::greenValue).at(51, 11));
  UI_WIDGET(ccui_goodstb, ccui_Layer, panel(65, 65).at(51, 57, anchor::centre));
  UI_WIDGET(ccui_tips, ccui_Layer, label("未激活", 16, colour::white).at(50, 56));
};

}  // namespace ccs_ui
