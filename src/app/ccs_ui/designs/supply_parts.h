#pragma once

#include "ccs_ui/layout.h"

/// What the supply and subsidy pages of the top-up offers, and their rows, have in common.
namespace ccs_ui::supply {

inline constexpr Colour offerYellow{255, 248, 0};
inline constexpr Colour valueOrange{255, 153, 0};
inline constexpr Colour lockedRed{247, 4, 10};

inline constexpr Literal topPicture = "festivalSpecialSupplyWin_bg.png";
inline constexpr Literal headingPlate = "festivalSpecialSupplyWin_bg2.png";
inline constexpr Literal goalMark = "festivalSpecialSupplyWin_word1.png";
inline constexpr Literal strikeLine = "festivalSpecialSupplyWin_line.png";

inline constexpr ButtonLook buyAll{"festivalSpecialSupplyWin_btn.png", "festivalSpecialSupplyWin_btn.png",
                                   "festivalSpecialSupplyWin_btn2.png"};
inline constexpr ButtonLook claim{"com_83_btn1.png", "com_83_btn2.png", "com_82_btn3.png", 16, colour::captionGold};

constexpr ImageDesign listPanel() { return nineSlice(frame::innerPanel, 669, 394).at(334, 198); }
constexpr LabelDesign line(Literal text, float x, float y) { return label(text, 18, colour::body).at(x, y, anchor::left); }
constexpr LabelDesign note(Literal text, float x, float y) { return label(text, 16, colour::body).at(x, y, anchor::left); }
constexpr LabelDesign period(Literal sample, float x, float y) { return label(sample, 18, colour::brightGreen).at(x, y, anchor::left); }
constexpr LabelDesign fullPrice(Literal sample, float x, float y) { return label(sample, 18, {205, 205, 205}).at(x, y); }
constexpr LabelDesign offer(Literal sample, float x, float y) { return label(sample, 18, offerYellow).at(x, y); }
constexpr ImageDesign headerCell(float width, float x) { return nineSlice(frame::columnHeader, width, 40).at(x, 374); }
constexpr LabelDesign caption(Literal text, float x, float y) { return label(text, 18, colour::body).at(x, y); }

// The parts of a row
constexpr LabelDesign heading(float y) { return label("充值6元获得：", 20, colour::body).at(4, y, anchor::left); }
constexpr AppButtonDesign topUpButton(float x, float y) { return appButton(look::standard, "充值6元", 18, colour::captionGold).at(x, y); }
constexpr LabelDesign counter(float x, float y) { return label("1/1", 18, colour::brightGreen).at(x, y); }

}  // namespace ccs_ui::supply
