#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The dialog that presents one activity before the player enters it: its time, level limit and description, six reward slots and
/// the enter button, with two side tabs that the owner shows when it needs them.
class activityEnterWin_ExportJson final : public EagerLayout {
  static constexpr ImageDesign slot(float x) { return image(frame::itemSlot).at(x, 87); }
  static constexpr LabelDesign greenValue(Literal sample, float x) {
    return label(sample, 18, colour::greenValue).at(x, 361, anchor::left);
  }

 public:
  UI_TOP(ccui_root, panel(696, 446));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(696, 446));
  UI_WIDGET(ccui_Image_2, ccui_win, nineSlice(frame::dialog, 696, 416).at(347, 213));
  UI_WIDGET(ccui_Image_3, ccui_win, image("com_title4.png").at(347, 430));
  UI_WIDGET(ccui_name, ccui_win, label("活动名字", 22, colour::windowTitle).at(347, 423));

  // The time line over the description
  UI_WIDGET(ccui_Image_6, ccui_win, nineSlice(frame::innerPanel, 650, 212).at(347, 279));
  UI_WIDGET(ccui_Image_7, ccui_win, image("activityEnterWin_word2.png").at(83, 361));
  UI_WIDGET(ccui_Image_7_0, ccui_win, image("activityEnterWin_word3.png").at(83, 321));
  UI_WIDGET(ccui_time, ccui_win, greenValue("Text Label", 133));

  // The rewards
  UI_WIDGET(ccui_Image_11, ccui_win, image("com_title1.png").at(183, 150));
  UI_WIDGET(ccui_Image_11_0, ccui_win, image("activityEnterWin_word1.png").at(83, 150));
  UI_WIDGET(ccui_goods1, ccui_win, slot(76));
  UI_WIDGET(ccui_goods2, ccui_win, slot(156));
  UI_WIDGET(ccui_goods3, ccui_win, slot(236));
  UI_WIDGET(ccui_goods4, ccui_win, slot(317));
  UI_WIDGET(ccui_goods5, ccui_win, slot(397));
  UI_WIDGET(ccui_goods6, ccui_win, slot(478));
  UI_WIDGET(ccui_enterBtn, ccui_win, pushButton(look::standard, "进入活动").at(605, 85));

  UI_WIDGET(ccui_Label_26, ccui_win, label("等级限制：", 18, colour::body).at(550, 361));
  UI_WIDGET(ccui_lv, ccui_win, greenValue("100", 596));
  UI_WIDGET(ccui_closeBtn, ccui_win, pushButton(look::close).at(681, 411));
  UI_WIDGET(ccui_Layer, ccui_win, panel(526, 146).at(133, 188));

  // Side tabs off the left edge
  UI_WIDGET(ccui_explainBtn, ccui_win, pushButton(look::steadyTab, "说明").at(-32, 345).hidden());
  UI_WIDGET(ccui_rankBtn, ccui_win, pushButton(look::steadyTab, "排行榜").at(-32, 284).hidden());
};

}  // namespace ccs_ui
