#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// One recipe of the make page: its name over the item's holder, the material with the count held and needed, the gold-coin cost
/// and the button "打造".
class equipCreateWin_make_normal_box_ExportJson final : public ReportingLayout {
  static constexpr LabelDesign line(Literal text, float x, float y, Colour colour) { return label(text, 16, colour).at(x, y); }

 public:
  UI_REPORTING(equipCreateWin_make_normal_box_ExportJson, "commonUI0", "equipsCommon0", "equipCreateWin_make0");

  UI_TOP(ccui_root, panel(210, 250).tag(1));
  UI_WIDGET(ccui_win, ccui_root, panel(210, 250).tag(2));
  UI_WIDGET(ccui_Bg, ccui_win, image("equipsCommon_make.png").lateSize(210, 250).at(103, 125).tag(3));
  UI_WIDGET(ccui_name, ccui_win, label("屠龙大刀", 18, colour::value).at(102, 228).tag(133));
  UI_WIDGET(ccui_Label_2, ccui_win, line("材料:", 28, 103, colour::columnHeading).tag(136));
  UI_WIDGET(ccui_needName, ccui_win, line("王者战刃【神】", 104, 103, colour::value).tag(137));
  UI_WIDGET(ccui_needNum, ccui_win, line("（0/3）", 155, 103, colour::value).anchored(anchor::left).tag(169));
  UI_WIDGET(ccui_itemLayer, ccui_win, panel(80, 80).at(60, 122).tag(148));
  UI_WIDGET(ccui_Label_3, ccui_win, line("金币:", 28, 79, colour::columnHeading).tag(150));
  UI_WIDGET(ccui_coinNum, ccui_win, line("999999", 99, 79, colour::softWarning).tag(152));
  UI_WIDGET(ccui_btn_sure, ccui_win, pushButton(look::button106, "打造", 22, colour::captionGold).at(98, 36).tag(139));
};

}  // namespace ccs_ui
