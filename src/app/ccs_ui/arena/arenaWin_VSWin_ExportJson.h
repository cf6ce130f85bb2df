#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The banner at the start of an arena fight: the two fighters face to face, each with a name and level beside a head, and a number
/// between them. Two further pictures start above and below the banner for the owner to move in.
class arenaWin_VSWin_ExportJson final : public AnnotatedLayout {
  static constexpr LabelDesign text(float x, float y, Vec2 anchorPoint) {
    return label("Text Label", 20, colour::tipTitle).at(x, y, anchorPoint);
  }

 public:
  UI_TOP(ccui_root, panel(940, 240));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(940, 240));

  // What the owner shows and hides together
  UI_WIDGET(ccui_hideLayer, ccui_win, panel(940, 240));
  UI_WIDGET(ccui_bg, ccui_hideLayer, image("areaWin_bg1.png").at(473, 117));
  UI_WIDGET(ccui_left, ccui_hideLayer, image("areaWin_bg2.png").flippedX().at(244, 112));
  UI_WIDGET(ccui_right, ccui_hideLayer, image("areaWin_bg2.png").at(700, 112));
  UI_WIDGET(ccui_leftName, ccui_hideLayer, text(284, 94, anchor::right));
  UI_WIDGET(ccui_rightName, ccui_hideLayer, text(657, 94, anchor::left));
  UI_WIDGET(ccui_leftLv, ccui_hideLayer, text(284, 126, anchor::right));
  UI_WIDGET(ccui_rightLv, ccui_hideLayer, text(657, 126, anchor::left));
  UI_WIDGET(ccui_rightHead, ccui_hideLayer, image("areaWin_1.png").at(608, 110));
  UI_WIDGET(ccui_leftHead, ccui_hideLayer, image("areaWin_1.png").at(333, 111));

  UI_WIDGET(ccui_down, ccui_win, image("areaWin_bg6.png").at(433, 416));  // above the banner
  UI_WIDGET(ccui_up, ccui_win, image("areaWin_bg5.png").at(430, -199));   // below the banner
  UI_WIDGET(ccui_number, ccui_win, image("areaWin_1.png").at(478, 116));
};

}  // namespace ccs_ui
