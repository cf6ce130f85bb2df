#pragma once

#include "ccs_ui/designs/hero_parts.h"

namespace ccs_ui {

/// The sprite companion window: its name on top, three tabs at the left and the empty page layer `ccui_layer` (888 by 516) for the
/// companion page or the pickup page. It stands by itself, wider than the screen's design width.
class fairyWin_View_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(1050, 590));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(1050, 590));
  UI_WIDGET(ccui_bg, ccui_win, emptyImage().at(525, 294));
  UI_WIDGET(ccui_sysName, ccui_win, image("fairyWin_sysName.png").at(525, 550));
  UI_WIDGET(ccui_layer, ccui_win, panel(888, 516).at(81, 11));
  UI_WIDGET(ccui_close, ccui_win, appButton({"fairyWin_close.png"}).at(961, 541));
  UI_WIDGET(ccui_btn1, ccui_win, appButton(hero::tab, "精 灵").at(36, 478));
  UI_WIDGET(ccui_btn2, ccui_win, appButton(hero::tab, "拾 取").at(36, 407));
  UI_WIDGET(ccui_btn3, ccui_win, appButton(hero::tab, "皮 肤").at(35, 336));
};

}  // namespace ccs_ui
