/*
 * Shows a fixed tip made mostly of pictures: a title bar, a condition, a heading, and a grid of
 * two columns and three rows that names the systems. A closing line of text stands for the
 * remaining ones. The places in the grid come from the coordinates alone, as the numbers in the
 * picture names follow no order.
 */
#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The tip that lists where a cash red packet can be spent. It has nothing to fill in, and no close button.
class cashRedPacketWin_ExportJson final : public EagerLayout {
  // The left anchor lines up the pictures of a column at x 33 or 198, whatever their widths.
  static constexpr ImageDesign use(Literal picture, float x, float y) { return image(picture).at(x, y, anchor::left); }

 public:
  UI_TOP(ccui_root, panel(327, 338));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(327, 338));
  UI_WIDGET(ccui_Image_3, ccui_win, nineSlice(frame::tip, 323, 326).at(162, 166));
  UI_WIDGET(ccui_Image_2, ccui_win, nineSlice(frame::stretchedDialogTitleBar, 327, 45).at(162, 313));
  UI_WIDGET(ccui_Label_5, ccui_win, label("需达到对应充值额度可使用", 18, colour::body).at(164, 275));
  UI_WIDGET(ccui_Image_6, ccui_win, image("getWayWin_title3.png").at(158, 247));
  // Hidden, like `ccui_use7` just below it, so the space between the last grid row at y 151 and
  // the closing line at y 64 starts empty.
  UI_WIDGET(ccui_Image_6_0, ccui_win, image("getWayWin_title2.png").at(162, 131).hidden());
  UI_WIDGET(ccui_Image_9, ccui_win, image("getWayWin_title4.png").at(162, 312));

  // The systems, in two columns
  UI_WIDGET(ccui_use1, ccui_win, use("getWayWin_daily71.png", 33, 222));
  UI_WIDGET(ccui_use2, ccui_win, use("getWayWin_daily37.png", 198, 222));
  UI_WIDGET(ccui_use3, ccui_win, use("getWayWin_daily10.png", 33, 186));
  UI_WIDGET(ccui_use4, ccui_win, use("getWayWin_daily72.png", 198, 186));
  UI_WIDGET(ccui_use5, ccui_win, use("getWayWin_daily48.png", 33, 151));
  UI_WIDGET(ccui_use6, ccui_win, use("getWayWin_daily70.png", 198, 151));
  UI_WIDGET(ccui_use7, ccui_win, use("getWayWin_daily1.png", 50, 116).hidden());
  UI_WIDGET(ccui_Label_5_0, ccui_win, label("等各系统特供购买", 18, colour::body).at(49, 64, anchor::left));
};

}  // namespace ccs_ui
