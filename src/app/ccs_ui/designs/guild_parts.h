#pragma once

#include "ccs_ui/layout.h"

/// What the guild window, the guild activities and the guild wars have in common.
namespace ccs_ui::guild {

// The colours of the older windows
inline constexpr Colour headingOrange{240, 147, 24};
inline constexpr Colour requirementGreen{0, 255, 3};

// The older pop-ups, and the body of the wide-screen windows
inline constexpr SlicedFrame popUp{"mainViewBg1.png", {200, 150, 50, 50}};
inline constexpr SlicedFrame activityRow{"mainFrameBg4.png", {90, 30, 40, 10}};
inline constexpr SlicedFrame wideBody{"com_equipLayerBg.png", {10, 10, 100, 100}};

inline constexpr SlicedFrame ownRow{"com_rank_item2.png", {13, 19, 1, 1}};
/// Points left; the right arrow of a pager is its mirror image.
inline constexpr Literal arrow = "com_arrow3.png";

inline constexpr ButtonLook arrowButton{arrow, arrow, arrow};
inline constexpr ButtonLook dropDown{"com_upBtn.png"};
inline constexpr ButtonLook tanButton{"com_btnStyle1N.png", "com_btnStyle1P.png", "com_btnStyle1D.png", 20, colour::captionTan};
inline constexpr ButtonLook lightButton{"com_btnStyle1N.png", "com_btnStyle1P.png", "com_btnStyle1D.png", 20, colour::captionLight};

constexpr ImageDesign titleBar(float width) { return stretched(frame::tipTitleBar, width, 32); }
constexpr LabelDesign tanText(Literal text) { return label(text, 20, colour::captionTan); }
constexpr LabelDesign pageNumber() { return label("1/5", 22, {225, 198, 176}); }
/// What a drop-down field shows until something is chosen.
constexpr LabelDesign choice() { return label("全部", 18, {3, 255, 0}); }

// A list has a cell and a heading over each column, and a value in each of its rows.
constexpr ImageDesign headerCell(float width) { return nineSlice(frame::columnHeader, width, 40); }
constexpr LabelDesign heading(Literal text) { return label(text, 20, colour::columnHeading); }
constexpr LabelDesign orangeText(Literal text) { return label(text, 20, headingOrange); }
constexpr LabelDesign rowValue(Literal sample) { return label(sample, 20, colour::rowText); }

// A tab of a log page. Its caption is a label of its own, which stays when the button is hidden.
constexpr AppButtonDesign logTab(float x) { return appButton(look::third).at(x, 481); }
constexpr LabelDesign logTabCaption(Literal text, float x) { return label(text, 20, colour::captionGold).at(x, 476); }
constexpr LabelDesign note(Literal words) { return label(words, 18, colour::body); }

}  // namespace ccs_ui::guild
