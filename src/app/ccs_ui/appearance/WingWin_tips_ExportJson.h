#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The tip of a wing skill: a title and a passive-skill tag over a line, the skill's slot at the left with its text beside it, and a
/// note on when the first level comes. It stands by itself.
class WingWin_tips_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(328, 172));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(328, 172));
  UI_WIDGET(ccui_Image_2, ccui_win, nineSlice(frame::tip, 328, 172).at(164, 86));
  UI_WIDGET(ccui_Label_3, ccui_win, label("翅膀技能", 18, colour::tipTitle).at(22, 148, anchor::left));
  UI_WIDGET(ccui_Label_3_0, ccui_win, label("被动技能", 14, colour::greenValue).aligned(HAlign::right).at(306, 148, anchor::right));
  UI_WIDGET(ccui_line, ccui_win, stretched("com_lineBg.png", 300, 2).at(164, 130));
  UI_WIDGET(ccui_item, ccui_win, image(frame::itemSlot).at(58, 82));
  UI_WIDGET(ccui_text, ccui_win, label("Text Label", 18, colour::body).wrapped(210, 80).at(104, 118, anchor::topLeft));
  UI_WIDGET(ccui_Label_9, ccui_win, label("（10阶翅膀自动激活1级技能）", 14, colour::body).at(164, 22));
};

}  // namespace ccs_ui
