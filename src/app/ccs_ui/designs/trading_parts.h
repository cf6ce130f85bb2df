#pragma once

#include "ccs_ui/layout.h"

/// What the pages, rows and dialogs of the exchange house have in common.
namespace ccs_ui::trading {

inline constexpr Colour amountText{226, 206, 198};

inline constexpr SlicedFrame rowBackground{"com_exchangeItemBg.png", {24, 24, 1, 1}};
inline constexpr Literal helpImage = "com_helpBtn1.png";
inline constexpr Literal writeField = "exchangeWin_writeBg.png";

// The recipes read as a sum: cost goods, plus, cost goods, equals, target goods.
inline constexpr Literal plusSign = "exchangeShopWin_exchangeAdd.png";
inline constexpr Literal equalsSign = "exchangeShopWin_exchangeDeng.png";

/// A column head of a list, over its header cell.
constexpr LabelDesign heading(Literal text) { return label(text, 20, colour::columnHeading).z(1); }
constexpr ImageDesign headerCell(float width) { return nineSlice(frame::columnHeader, width, 40); }
/// The caption of an action image; the image is a button's frame, not a button.
constexpr LabelDesign actionCaption(Literal text, Colour ink) { return label(text, 20, ink).at(59, 21); }
/// A name or a count of a recipe's goods, in warning red until the owner colours it.
constexpr LabelDesign goodsText() { return label("10/20", 18, colour::warning); }
/// A value of a row of goods.
constexpr LabelDesign rowValue(Literal sample) { return label(sample, 20, colour::dimText); }
/// A header cell over a column of a list page.
constexpr ImageDesign listCell(float width, float x) { return headerCell(width).at(x, 545); }
/// A column head of a list page, over its cell.
constexpr LabelDesign listHeading(Literal text, float x) { return heading(text).at(x, 545); }
/// A tab of a top-grade trade window, down its left edge.
constexpr AppButtonDesign gradeTab(Literal caption, float y) { return appButton(look::tab, caption).at(-25, y); }

}  // namespace ccs_ui::trading
