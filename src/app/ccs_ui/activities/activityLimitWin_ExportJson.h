#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The page of the limited activities, for the activity hall's page area: a framed list area, four scope tags over it that the
/// owner shows, and a word picture in its middle.
class activityLimitWin_ExportJson final : public EagerLayout {
  static constexpr ImageDesign scopeTag(float x) { return image("com_118_btn6.png").at(x, 472).hidden(); }
  static constexpr ImageDesign chosen() { return image("com_118_btn7.png").at(59, 21).hidden(); }
  static constexpr LabelDesign caption(Literal text, Colour colour) { return label(text, 20, colour).at(59, 21); }

 public:
  UI_TOP(ccui_root, panel(618, 512));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(617, 512));
  UI_WIDGET(ccui_Image_3, ccui_win, nineSlice(frame::innerPanel, 618, 500).at(309, 250));
  UI_WIDGET(ccui_Image_4, ccui_win, stretched(frame::line, 610, 2).at(309, 444).hidden());
  UI_WIDGET(ccui_mainLayer, ccui_win, panel(618, 500));

  // The scope tags, numbered from the left. Each caption is in its tag's `subChildren`; the member holds the last.
  UI_WIDGET(ccui_Tag1, ccui_win, scopeTag(84));
  UI_WIDGET(ccui_selected1, ccui_Tag1, chosen());
  UI_SHADOWED(ccui_Label_11, ccui_Tag1, caption("所有活动", colour::headingCream));
  UI_WIDGET(ccui_Tag2, ccui_win, scopeTag(228));
  UI_WIDGET(ccui_selected2, ccui_Tag2, chosen());
  UI_SHADOWED(ccui_Label_11, ccui_Tag2, caption("本服活动", colour::captionGold).hidden());
  UI_WIDGET(ccui_Tag3, ccui_win, scopeTag(372));
  UI_WIDGET(ccui_selected3, ccui_Tag3, chosen());
  UI_SHADOWED(ccui_Label_11, ccui_Tag3, caption("跨服活动", colour::captionGold));
  UI_WIDGET(ccui_Tag4, ccui_win, scopeTag(516));
  UI_WIDGET(ccui_selected4, ccui_Tag4, chosen());
  UI_WIDGET(ccui_Label_11, ccui_Tag4, caption("大跨服活动", colour::captionGold));

  UI_WIDGET(ccui_wordLayer, ccui_win, panel(350, 50).at(134, 225));
  UI_WIDGET(ccui_Image_43, ccui_wordLayer, image("activityWin_word1.png").at(175, 25));
};

}  // namespace ccs_ui
