#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The daily task window: a list area for the task rows over the activity bar, on which five reward boxes stand, each with
/// a holder for its number. The help button starts hidden.
class dailytaskWin_ExportJson final : public EagerLayout {
  static constexpr ImageDesign circle(float x) { return image("dailytask_circle1.png").at(x, 82); }
  static constexpr ImageDesign box(Literal frame, float x) { return image(frame).at(x, 88); }
  static constexpr PanelDesign numberHolder(float x, float y) { return panel(30, 30).at(x, y, anchor::centre); }
  static constexpr ImageDesign downArrow(float y) { return image("com_arrow1.png").flippedY().at(22, y); }

 public:
  UI_TOP(ccui_root, panel(840, 560));
  UI_WIDGET(ccui_win, ccui_root, panel(840, 560));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(frame::window, 840, 560).at(-3, -1, anchor::bottomLeft));
  UI_WIDGET(ccui_titleBg, ccui_win, nineSlice(frame::wideTitlePlate, 480, 58).at(416, 570));

  UI_WIDGET(ccui_bg2, ccui_win, image("dailytask_boxBg.png").at(419, 80));
  UI_WIDGET(ccui_Image_6, ccui_win, image("dailytask_barbg.png").at(426, 81));
  UI_WIDGET(ccui_bar_box, ccui_win, loadingBar("dailytask_bar.png", 590, 14).percent(75).at(428, 81));
  UI_WIDGET(ccui_bg4, ccui_win, nineSlice(frame::innerPanel, 792, 390).at(419, 330));
  UI_WIDGET(ccui_btn_help, ccui_win, pushButton(look::help).at(48, 49).hidden());
  UI_WIDGET(ccui_title, ccui_win, label("今日目标", 22, colour::windowTitle).at(416, 561));

  UI_WIDGET(ccui_Layer, ccui_win, panel(775, 380).at(31, 139));
  UI_WIDGET(ccui_Image_5, ccui_win, image("dailytask_pic1.png").at(111, 82));
  UI_WIDGET(ccui_sumLayer, ccui_win, numberHolder(112, 72));

  UI_WIDGET(ccui_Image_box1_0, ccui_win, circle(253));
  UI_WIDGET(ccui_Image_box2_0, ccui_win, circle(355));
  UI_WIDGET(ccui_Image_box3_0, ccui_win, circle(451));
  UI_WIDGET(ccui_Image_box4_0, ccui_win, circle(600));
  UI_WIDGET(ccui_Image_box5_0, ccui_win, circle(721));
  UI_WIDGET(ccui_Image_box1, ccui_win, box("dailytask_box1.png", 253));
  UI_WIDGET(ccui_Image_box2, ccui_win, box("dailytask_box2.png", 355));
  UI_WIDGET(ccui_Image_box3, ccui_win, box("dailytask_box3.png", 450));
  UI_WIDGET(ccui_Image_box4, ccui_win, box("dailytask_box4.png", 600));
  UI_WIDGET(ccui_Image_box5, ccui_win, box("dailytask_box5.png", 722));
  UI_WIDGET(ccui_NumLayer1, ccui_win, numberHolder(253, 40));
  UI_WIDGET(ccui_NumLayer2, ccui_win, numberHolder(355, 39));
  UI_WIDGET(ccui_NumLayer3, ccui_win, numberHolder(452, 42));
  UI_WIDGET(ccui_NumLayer4, ccui_win, numberHolder(600, 40));
  UI_WIDGET(ccui_NumLayer5, ccui_win, numberHolder(724, 40));

  UI_WIDGET(ccui_closeBtn, ccui_win, pushButton(look::close).at(820, 549));
  UI_WIDGET(ccui_bagLayer, ccui_win, panel(50, 50).at(139, 32, anchor::centre));
  UI_WIDGET(ccui_arrowLayer, ccui_win, panel(50, 50).at(395, 109));
  UI_WIDGET(ccui_Image_600, ccui_arrowLayer, downArrow(20));
  UI_WIDGET(ccui_Image_6_0, ccui_arrowLayer, downArrow(31));
};

}  // namespace ccs_ui
