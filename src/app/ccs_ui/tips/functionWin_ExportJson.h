#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The notice that a function has opened. The owner adds the function's button and the rewards, and closes the notice.
class functionWin_ExportJson final : public AnnotatedLayout {
 public:
  UI_TOP(ccui_root, panel(645, 340));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(645, 340));
  UI_WIDGET(ccui_effect, ccui_win, looseImage("ui/function/functionWin_effect.png").at(318, 280));
  UI_WIDGET(ccui_bg, ccui_win, looseImage("ui/function/functionWin_bg.png").at(322.5, 160));
  UI_WIDGET(ccui_goodsLayer, ccui_win, panel(500, 100).at(317, 136, anchor::centre));
  UI_WIDGET(ccui_btnLayer, ccui_win, panel(50, 50).at(318, 299, anchor::centre));
  UI_WIDGET(ccui_Label_6, ccui_win, label("点击任意区域关闭或3秒后自动关闭", 18, colour::body).at(322.5, 36));
};

}  // namespace ccs_ui
