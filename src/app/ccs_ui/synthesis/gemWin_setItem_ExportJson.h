#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// One gem on offer in the material-inlay pop-up: its slot and its name.
class gemWin_setItem_ExportJson final : public ReportingLayout {
 public:
  UI_REPORTING(gemWin_setItem_ExportJson, "commonUI0", "equipsCommon0", "gemWin0");

  UI_TOP(ccui_root, panel(325, 92).tag(996));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(325, 92).tag(997));
  UI_WIDGET(ccui_bg, ccui_win, stretched("com_titleChoice1.png", 325, 92).at(162.5, 46).tag(998));
  UI_WIDGET(ccui_item, ccui_win, image(frame::itemSlot).lateSize(70, 70).at(55, 46).tag(999));
  UI_WIDGET(ccui_name, ccui_win, label("Text Label", 20, colour::body).at(102, 46, anchor::left).tag(1000));
};

}  // namespace ccs_ui
