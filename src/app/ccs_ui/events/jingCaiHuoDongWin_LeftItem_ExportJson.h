#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// One event tab of the older event hall, as wide as its tab column: a button with the event's name and a mark over its left end.
class jingCaiHuoDongWin_LeftItem_ExportJson final : public ReportingLayout {
  static constexpr ButtonLook tabLook{"com_serveActivityWin_btn1.png", "com_serveActivityWin_btn2.png", "com_serveActivityWin_btn2.png", 24,
                                      colour::captionGold};

 public:
  UI_REPORTING(jingCaiHuoDongWin_LeftItem_ExportJson, "commonUI0", "jingCaiHuoDongWin0");

  UI_TOP(ccui_root, panel(190, 70).tag(11));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(190, 70).tag(12));
  UI_WIDGET(ccui_btn, ccui_win, pushButton(tabLook, "限购礼包").at(95, 36).tag(13));
  UI_WIDGET(ccui_mark, ccui_win, image("jingCaiHuoDongWin_mark1.png").lateSize(51, 51).at(39, 41).tag(17));
};

}  // namespace ccs_ui
