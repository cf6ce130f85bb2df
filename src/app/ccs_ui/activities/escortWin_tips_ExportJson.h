#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The prompt of the cart escort, which holds five contents for its owner to choose from: whether to go on escorting, the gain of an
/// escort, its failure by overtime, the gain of a robbery, and the notice that today's escorts are used up (shown at the start).
class escortWin_tips_ExportJson final : public EagerLayout {
  static constexpr Colour gain{254, 255, 0};
  static constexpr LabelDesign big(Literal text, Colour colour, float x, float y) { return label(text, 28, colour).at(x, y, anchor::left); }
  static constexpr LabelDesign line(Literal text, Colour colour, float x) { return label(text, 20, colour).at(x, 13, anchor::left); }

 public:
  UI_TOP(ccui_root, panel(900, 320));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(900, 320));
  UI_WIDGET(ccui_Image_2, ccui_win, image("escortWin_bg1.png").at(453, 158));
  UI_WIDGET(ccui_surebtn, ccui_win, pushButton(look::second, "确定").at(551, 55));
  UI_WIDGET(ccui_cancelbtn, ccui_win, pushButton(look::standard, "取消").at(354, 54));
  UI_WIDGET(ccui_pic1, ccui_win, image("com_pic1.png").at(453, 374));
  UI_WIDGET(ccui_pic2, ccui_win, image("com_pic2.png").at(453, 12));
  UI_WIDGET(ccui_title1, ccui_win, image("escortWin_title1.png").at(449, 346));

  // Whether to go on: "你还剩 2次 护送机会，是否继续"
  UI_WIDGET(ccui_hideLayer, ccui_win, panel(300, 30).at(309, 104).hidden());
  UI_WIDGET(ccui_text, ccui_hideLayer, line("护送机会，是否继续", colour::white, 100));
  UI_WIDGET(ccui_timelabel, ccui_hideLayer, label("2次", 20, colour::timeGreen).at(81, 13));
  UI_WIDGET(ccui_Label_10, ccui_hideLayer, line("你还剩", colour::white, 6));

  // The results. The three captions share a name: the member holds the robbery's, each layer's `subChildren` its own.
  UI_WIDGET(ccui_Layer1, ccui_win, panel(400, 180).at(249, 132).hidden());
  UI_WIDGET(ccui_explabel, ccui_Layer1, big("100%", gain, 277, 135));
  UI_SHADOWED(ccui_Label_7, ccui_Layer1, big("本次护送获得收益：", colour::body, 32, 135));
  UI_WIDGET(ccui_getLayer, ccui_Layer1, panel(300, 80).at(45, 23));
  UI_WIDGET(ccui_Layer2, ccui_win, panel(400, 180).at(275, 132).hidden());
  UI_WIDGET(ccui_explabel1111, ccui_Layer2, label("20分钟", 28, colour::gainGreen).at(216, 71));  // in the caption's run of blanks
  UI_SHADOWED(ccui_Label_7, ccui_Layer2, big("本次护送超出              ，护送失败！", colour::body, -7, 71));
  UI_WIDGET(ccui_Layer3, ccui_win, panel(400, 180).at(249, 132).hidden());
  UI_WIDGET(ccui_explabel2, ccui_Layer3, big("100%", gain, 277, 135));
  UI_WIDGET(ccui_Label_7, ccui_Layer3, big("本次劫镖获得收益：", colour::body, 32, 135));
  UI_WIDGET(ccui_robLayer, ccui_Layer3, panel(300, 80).at(38, 17));

  UI_WIDGET(ccui_tips, ccui_win, label("今日押镖次数已用完！", 24, colour::attributeName).at(453, 129));
};

}  // namespace ccs_ui
