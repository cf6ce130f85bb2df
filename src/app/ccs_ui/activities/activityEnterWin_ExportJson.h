#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The dialog that presents one activity before the player enters it: its time, level limit and description, six reward slots and
/// the enter button, with two side tabs that the owner shows when it needs them.
class activityEnterWin_ExportJson final : public EagerLayout {
  static constexpr ImageDesign slot(float x) { return image(frame::itemSlot).at(x, 92); }
  static constexpr LabelDesign greenValue(Literal sample, float x) {
    return label(sample, 20, colour::greenValue).at(x, 370, anchor::left);
  }

 public:
  UI_TOP(ccui_root, panel(696, 446));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(696, 446));
  UI_WIDGET(ccui_Image_2, ccui_win, nineSlice(frame::dialog, 696, 416).at(348, 208));
  UI_WIDGET(ccui_Image_3, ccui_win, image("com_title4.png").at(348, 416));
  UI_WIDGET(ccui_name, ccui_win, label("活动名字", 22, colour::windowTitle).at(348, 418));

  // The time line over the description
  UI_WIDGET(ccui_Image_6, ccui_win, nineSlice(frame::innerPanel, 650, 212).at(348, 290));
  UI_WIDGET(ccui_Image_7, ccui_win, image("activityEnterWin_word2.png").at(86, 370));
  UI_WIDGET(ccui_Image_7_0, ccui_win, image("activityEnterWin_word3.png").at(86, 330));
  UI_WIDGET(ccui_time, ccui_win, greenValue("Text Label", 142));

  // The rewards
  UI_WIDGET(ccui_Image_11, ccui_win, image("com_title1.png").at(188, 158));
  UI_WIDGET(ccui_Image_11_0, ccui_win, image("activityEnterWin_word1.png").at(86, 158));
  UI_WIDGET(ccui_goods1, ccui_win, slot(68));
  UI_WIDGET(ccui_goods2, ccui_win, slot(148));
  UI_WIDGET(ccui_goods3, ccui_win, slot(228));
  UI_WIDGET(ccui_goods4, ccui_win, slot(308));
  UI_WIDGET(ccui_goods5, ccui_win, slot(388));
  UI_WIDGET(ccui_goods6, ccui_win, slot(468));
  UI_WIDGET(ccui_enterBtn, ccui_win, pushButton(look::standard, "进入活动").at(596, 92));

  UI_WIDGET(ccui_Label_26, ccui_win, label("等级限制：", 20, colour::body).at(486, 370, anchor::left));
  UI_WIDGET(ccui_lv, ccui_win, greenValue("100", 586));
  UI_WIDGET(ccui_closeBtn, ccui_win, pushButton(look::close).at(672, 392));
  UI_WIDGET(ccui_Layer, ccui_win, panel(526, 146).at(142, 197));

  // Side tabs off the left edge
  UI_WIDGET(ccui_explainBtn, ccui_win, pushButton(look::steadyTab, "说明").at(-36, 350).hidden());
  UI_WIDGET(ccui_rankBtn, ccui_win, pushButton(look::steadyTab, "排行榜").at(-36, 286).hidden());
};

}  // namespace ccs_ui
