#pragma once

#include "ccs_ui/layout.h"

/// What the boss windows, their detail pages, cells and rows have in common.
namespace ccs_ui::boss {

inline constexpr Colour starGold{255, 222, 0};
inline constexpr Colour levelGold{255, 210, 0};
inline constexpr Colour entryGold{255, 192, 1};
/// The times and the kills of the streamed boss rows, and the warnings of the personal boss window.
/// The refreshed state of the streamed boss rows.
inline constexpr Colour rowGreen{0, 255, 12};

// The tabs down the left edge of the boss windows name the boss kinds in the body colour.
inline constexpr ButtonLook tab{"com_label2.png", "com_label1.png", "com_label1.png", 22, colour::body};
/// The standard button of the older pages, whose pressed frame also stands for disabled.
inline constexpr ButtonLook enterPressedAsDisabled{"com_118_btn1.png", "com_118_btn2.png", "com_118_btn2.png", 20, colour::captionGold};
/// The style button of the streamed boss rows.
inline constexpr ButtonLook goNow{"com_btnStyle3N.png", "com_btnStyle3N.png", "com_btnStyle3D.png", 20, colour::captionLight};

// A detail page: a title bar over the boss's information, a second one over the drops, six drop slots, and the enter button.
inline constexpr Literal sectionBar = "com_title1.png";
constexpr ImageDesign infoBar() { return stretched(sectionBar, 280, 30).at(131, 492); }
constexpr ImageDesign infoTitle() { return image("bossWin_bossTips.png").at(134, 490); }
constexpr ImageDesign dropsBar() { return stretched(sectionBar, 280, 30).at(132, 293); }
constexpr ImageDesign dropsTitle() { return image("bossWin_drops.png").at(134, 294); }
constexpr ImageDesign dropSlot(float x, float y) { return image(frame::itemSlot).at(x, y); }
constexpr AppButtonDesign enterButton(float x, float y) { return appButton(look::standard, "进入副本").at(x, y); }

// An info line: a caption placed by its centre, and its value beginning where the caption ends.
constexpr LabelDesign caption(Literal text, float x, float y) { return label(text, 18, colour::captionTab).at(x, y); }
constexpr LabelDesign value(Literal sample, float x, float y, Colour colour = colour::paleValue) {
  return label(sample, 18, colour).at(x, y, anchor::left);
}

// The check boxes of a page's bottom row, each with a caption of its own beside it.
constexpr CheckBoxDesign pageBox(float x, float y) { return checkBox(look::tick).nineSliced(40, 40).at(x, y); }
constexpr LabelDesign boxCaption(Literal text, float x, float y) { return label(text, 18, colour::paleValue).at(x, y, anchor::left); }

// A big-city detail panel: bulleted lines of size 16 over six drop slots.
inline constexpr Literal bullet = "bigCityWin_mark.png";
constexpr ImageDesign mark(float y) { return image(bullet).at(23, y); }
constexpr ImageDesign panelSlot(float x, float y) { return image(frame::itemSlot).at(x, y); }
constexpr LabelDesign panelCaption(Literal text, float x, float y) { return label(text, 16, colour::tipText).at(x, y); }
constexpr LabelDesign panelValue(Literal sample, float x, float y, Colour colour = colour::paleValue) {
  return label(sample, 16, colour).at(x, y, anchor::left);
}
constexpr LabelDesign starLine(Literal text, float x, float y, Colour colour) { return label(text, 16, colour).at(x, y, anchor::left); }
inline constexpr Literal highestStar = "已激活最高3星boss！";
inline constexpr ButtonLook panelEnter{"com_118_btn4.png", "com_118_btn5.png", "com_118_btn3.png", 20, colour::captionGold};
inline constexpr ui::CheckBoxLook pushTick{"bigCityWin_choose1.png", "com_check1.png"};
constexpr CheckBoxDesign pushBox(float x, float y) { return checkBox(pushTick).nineSliced(40, 40).at(x, y); }

// The floors of the messenger dialogs
inline constexpr ButtonLook messengerFloor{"dragonMessengerWin_btn1.png", "dragonMessengerWin_btn2.png", "dragonMessengerWin_btn3.png", 18,
                                           colour::white};
constexpr LabelDesign greyValue(Literal sample, float x, float y) { return value(sample, x, y, colour::valueGrey); }

}  // namespace ccs_ui::boss
