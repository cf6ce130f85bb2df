#pragma once

#include "ccs_ui/designs/hang_up_parts.h"

namespace ccs_ui {

/// The notice that a mine area was upgraded: the area before and after joined by an arrow, the ore with its amount, and "确认". The
/// level picture stands out above the tip's top edge.
class digWin_tips1_ExportJson final : public AnnotatedLayout {
  static constexpr LabelDesign text(Literal sample, Colour ink, float x, Vec2 anchorPoint) {
    return label(sample, 20, ink).at(x, 173, anchorPoint);
  }

 public:
  UI_TOP(ccui_root, panel(328, 278));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(328, 278));
  UI_WIDGET(ccui_digWin_lv, ccui_win, image("digWin_lv.png").at(166, 291));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(frame::tip, 328, 278).at(163, 137));
  UI_WIDGET(ccui_Image_6, ccui_win, nineSlice(frame::tipPanel, 300, 160).at(164, 158));
  UI_WIDGET(ccui_Image_3, ccui_win, stretched(frame::tipTitleBar, 320, 32).at(163, 253));
  UI_WIDGET(ccui_Image_4, ccui_win, image("digWin_word1.png").at(165, 270));
  UI_WIDGET(ccui_sureBtn, ccui_win, pushButton(look::second, "确认").at(163, 42));

  // The areas grow away from the arrow between them.
  UI_WIDGET(ccui_area1, ccui_win, text("3级黑铁矿区", colour::body, 131, anchor::right));
  UI_WIDGET(ccui_area2, ccui_win, text("3级黑铁矿区", colour::body, 199, anchor::left));
  UI_WIDGET(ccui_Image_10, ccui_win, image("com_arrow_next.png").at(164, 173).scaled(0.6F));
  UI_WIDGET(ccui_type, ccui_win, label("黑铁矿：", 20, colour::body).at(179, 116, anchor::right));
  UI_WIDGET(ccui_number, ccui_win, label("1000", 20, hang_up::digFigure).at(179, 116, anchor::left));
};

}  // namespace ccs_ui
