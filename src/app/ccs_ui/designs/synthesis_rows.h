#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui::design {

/// A group header of a synthesis list whose caption stands on its button, as wide as the row, with the expand arrow over it.
class SynthesisGroupHeader : public EagerLayout {
  static constexpr ButtonLook header{"com_243_btn2.png", "com_243_btn1.png", "com_243_btn1.png", 18, colour::white};
  const float width_;

 public:
  UI_TOP(ccui_root, panel(width_, 53));
  UI_WIDGET(ccui_win, ccui_root, panel(width_, 53));
  UI_WIDGET(ccui_btn, ccui_win, appButton(header, "50级装备").nineSliced(width_, 53).at(0, 0, anchor::bottomLeft));
  UI_WIDGET(ccui_Image_auto, ccui_win, image("equipCreate_open.png").at(30, 26.5));

 protected:
  explicit SynthesisGroupHeader(float width) : width_(width) {}
};

/// A piece of equipment that the player may pick for synthesis or devouring: its slot, its name, a panel for its attributes, the
/// marker of the position it holds (main, first side or second side; the main one shows) and the equipped mark.
class SynthesisPickRow : public EagerLayout {
  const float width_;
  const ImageDesign background_;
  const Literal mainMarker_;
  const float propertyWidth_;

  static constexpr ImageDesign marker(Literal frame) { return image(frame).at(22, 110); }

 public:
  UI_TOP(ccui_root, panel(width_, 132));
  UI_WIDGET(ccui_win, ccui_root, panel(width_, 132));
  UI_WIDGET(ccui_Bg, ccui_win, ImageDesign(background_));
  UI_WIDGET(ccui_bg2, ccui_win, image(frame::itemSlot).at(50, 50));
  UI_WIDGET(ccui_fugezi1, ccui_win, marker("fu1.png").hidden());
  UI_WIDGET(ccui_fugezi2, ccui_win, marker("fu2.png").hidden());
  UI_WIDGET(ccui_zhugezi, ccui_win, marker(mainMarker_));
  UI_WIDGET(ccui_equipname, ccui_win, label("装备名字", 20, colour::white).at(48, 110, anchor::left));
  UI_WIDGET(ccui_complete, ccui_win, image("yizb.png").at(width_ - 36, 110));
  UI_WIDGET(ccui_property, ccui_win, panel(propertyWidth_, 78).at(100, 90, anchor::topLeft));
  UI_WIDGET(ccui_goods_tips, ccui_win, panel(65, 65).at(17.5, 82.5, anchor::topLeft));  // the item, on the slot
  UI_WIDGET(ccui_weirdo, ccui_win, image("com_pagePoint1.png").at(18, 82).hidden());

 protected:
  SynthesisPickRow(float width, const ImageDesign& background, Literal mainMarker, float propertyWidth)
      : width_(width), background_(background), mainMarker_(mainMarker), propertyWidth_(propertyWidth) {}
};

}  // namespace ccs_ui::design
