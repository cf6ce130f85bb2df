#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The window that follows a download: a bar with the percent done and the megabytes on it, an area for the reward items and
/// the claim button. The bar waits for its frame if it is missing.
class downloadWin_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(669, 464));
  UI_WIDGET(ccui_win, ccui_root, panel(669, 464));
  UI_WIDGET(ccui_bg, ccui_win, image("downloadWin_Bg.png").at(334.5, 232));
  UI_WIDGET(ccui_closeBtn, ccui_win, pushButton(look::close).at(651, 442));
  UI_WIDGET(ccui_decImage, ccui_win, image("downloadWin_dec1.png").at(360, 270));
  UI_WIDGET(ccui_ProgressBar, ccui_win, loadingBar("downloadWin_progressBar.png", 441, 17).at(333, 154));
  UI_WIDGET(ccui_progressNum, ccui_win, label("35.5%", 16, colour::valueGrey).at(273, 155));
  UI_WIDGET(ccui_capacityNum, ccui_win, label("222/556Mb", 16, colour::valueGrey).at(380, 155));
  UI_WIDGET(ccui_itemLayer, ccui_win, panel(456, 100).at(24, 25));  // for the reward items
  UI_WIDGET(ccui_getBtn, ccui_win, pushButton(look::second, "领 取").at(580, 75));
};

}  // namespace ccs_ui
