#pragma once

#include "ccs_ui/designs/boss_parts.h"

namespace ccs_ui::design {

/// A messenger's dialog, through which the player spends passes on the floors of a boss scene: the title and the scene's picture,
/// the passes owned and the uses left today. The layout adds a button for each floor, the help button and the warning.
class MessengerDialog : public EagerLayout {
 protected:
  struct Variant {
    Literal title;
    Literal picture;
    Literal passesCaption;
    /// Where the number of passes begins, just after its caption.
    float passesX;
  };

  static constexpr LabelDesign count(Literal text, Colour colour, float x, float y) {
    return label(text, 18, colour).at(x, y, anchor::left);
  }
  static constexpr AppButtonDesign floor(Literal caption, float x, float y) { return appButton(boss::messengerFloor, caption).at(x, y); }

 private:
  const Variant variant_;

 public:
  UI_TOP(ccui_root, panel(696, 446));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(696, 446).at(-2, 1));
  UI_WIDGET(ccui_Image_2, ccui_win, nineSlice(frame::dialog, 696, 416).at(348, 208));
  UI_WIDGET(ccui_Image_4, ccui_win, image("com_title4.png").at(348, 430));
  UI_WIDGET(ccui_Label_5, ccui_win, label(variant_.title, 22, colour::listHeading).at(348, 424));
  UI_WIDGET(ccui_Image_6, ccui_win, image(variant_.picture).at(348, 279));
  UI_WIDGET(ccui_closeBtn, ccui_win, appButton(look::close).at(675, 392));

  UI_WIDGET(ccui_Label_11_0_0_1_2, ccui_win, count(variant_.passesCaption, colour::body, 26, 213));
  UI_WIDGET(ccui_Label_11_0_0_1_2_3, ccui_win, count("每日可使用次数：", colour::body, 26, 180));
  UI_WIDGET(ccui_number, ccui_win, count("100", colour::lightGold, variant_.passesX, 213));
  UI_WIDGET(ccui_limitTime, ccui_win, count("2/2", colour::brightGreen, 169, 180));

 protected:
  explicit MessengerDialog(const Variant& variant) : variant_(variant) {}
};

}  // namespace ccs_ui::design
