#pragma once

#include "ccs_ui/designs/guild_parts.h"

namespace ccs_ui::design {

/// The upper part of a small guild war dialog: its title, a fixed note and the owner's message. The layout adds its buttons.
class GuildWarPrompt : public EagerLayout {
 protected:
  struct Variant {
    Literal title;
    LabelDesign note;
    Literal sampleMessage;
    float messageTop;
  };

 private:
  static constexpr LabelDesign message(Literal sample, float top) {
    return label(sample, 20, colour::body).wrapped(430, 80).at(23, top, anchor::topLeft);
  }

  const Variant variant_;

 public:
  UI_TOP(ccui_root, panel(480, 320));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(480, 320));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(frame::tip, 480, 320).at(238, 157));
  UI_WIDGET(ccui_bg_0, ccui_win, nineSlice(frame::tipPanel, 470, 200).at(238, 178));
  UI_WIDGET(ccui_Image_3, ccui_win, guild::titleBar(470).at(238, 292));
  UI_WIDGET(ccui_Label_4, ccui_win, label(variant_.title, 22, colour::tipTitle).at(238, 295));
  UI_WIDGET(ccui_Label_8, ccui_win, LabelDesign(variant_.note));
  UI_WIDGET(ccui_Label_5, ccui_win, message(variant_.sampleMessage, variant_.messageTop));

 protected:
  explicit GuildWarPrompt(const Variant& variant) : variant_(variant) {}
};

}  // namespace ccs_ui::design
