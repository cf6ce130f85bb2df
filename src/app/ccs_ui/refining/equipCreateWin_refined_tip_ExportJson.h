#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The pop-up that names the attribute quality a refine has gained, holds the attribute lines gained in an empty container, and
/// asks "是否继续洗练？" over the buttons "取消" and "洗练".
class equipCreateWin_refined_tip_ExportJson final : public ReportingLayout {
  static constexpr LabelDesign text(Literal words, float x, float y) { return label(words, 18, colour::body).at(x, y); }

 public:
  UI_REPORTING(equipCreateWin_refined_tip_ExportJson, "commonUI0", "equipsCommon0", "equipCreateWin_refined0");

  UI_TOP(ccui_root, panel(328, 278).tag(84));
  UI_WIDGET(ccui_win, ccui_root, panel(328, 278).tag(85));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(frame::tip, 328, 278).at(168, 141).tag(86));
  UI_WIDGET(ccui_bg2, ccui_win, nineSlice(frame::innerPanel, 306, 201).at(168, 169).tag(87));
  UI_WIDGET(ccui_btn, ccui_win, pushButton(look::standard, "取消", 18, colour::body).at(93, 40).tag(89));
  UI_WIDGET(ccui_Label1, ccui_win, text("恭喜你本次洗炼获得了", 175, 242).tag(90));
  UI_WIDGET(ccui_Label_2, ccui_win, label("紫色", 18, {237, 93, 254}).at(285, 242).tag(93));
  UI_WIDGET(ccui_Label_6_1, ccui_win, text("是否继续洗练？", 149, 207).tag(94));
  UI_WIDGET(ccui_btn_refined, ccui_win, pushButton(look::second, "洗练", 18, colour::body).at(245, 40).tag(193));
  UI_WIDGET(ccui_Image_48, ccui_win, image("equipCreate_lable_Wa.png").lateSize(52, 35).at(51, 242).tag(194));
  UI_WIDGET(ccui_abilityLayer, ccui_win, panel(200, 120).at(73, 73).tag(195));
};

}  // namespace ccs_ui
