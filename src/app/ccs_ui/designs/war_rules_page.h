#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui::design {

/// A page of a war's rules, for its body's page area: the title over a line and, under it, the rules, each a caption with its
/// value or paragraph beside it. The layout adds the rules.
class WarRulesPage : public EagerLayout {
  const Literal title_;

 public:
  UI_TOP(ccui_root, panel(870, 450));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(870, 450));
  UI_WIDGET(ccui_Image_2, ccui_win,
            nineSlice("com_first_frame2.png", {44, 43, 1, 1}, 870, 450).at(433, 221).hidden());  // the body draws the frame
  UI_WIDGET(ccui_Image_2_0, ccui_win, stretched(frame::line, 820, 2).at(433, 401));
  UI_WIDGET(ccui_title, ccui_win, label(title_, 24, colour::tipTitle).at(433, 424));

 protected:
  explicit WarRulesPage(Literal title) : title_(title) {}

  static constexpr LabelDesign caption(Literal text, float y) { return label(text, 18, colour::ruleHeading).at(49, y, anchor::left); }
  static constexpr LabelDesign value(Literal text, Colour colour, float y) { return label(text, 18, colour).at(136, y, anchor::left); }
  /// A paragraph whose first line stands on its caption's line; the rest hang below it.
  static constexpr LabelDesign paragraph(Literal text, float width, float height, float captionY) {
    return label(text, 18, colour::body).wrapped(width, height).at(136, captionY + 12, anchor::topLeft);
  }
};

}  // namespace ccs_ui::design
