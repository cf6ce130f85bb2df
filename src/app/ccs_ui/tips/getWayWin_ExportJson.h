#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The tip that lists where a material comes from, in a daily and a business block of six pictures. The owner sets the pictures.
class getWayWin_ExportJson final : public EagerLayout {
  static constexpr ImageDesign source(float x, float y) { return image("getWayWin_daily1.png").at(x, y, anchor::left); }

 public:
  UI_TOP(ccui_root, panel(327, 338));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(327, 338));
  UI_WIDGET(ccui_Image_3, ccui_win, nineSlice(frame::tip, 323, 326).at(163.5, 165));
  UI_WIDGET(ccui_Image_2, ccui_win, nineSlice(frame::stretchedDialogTitleBar, 327, 45).at(163.5, 315.5));
  UI_WIDGET(ccui_Label_5, ccui_win, label("系统材料通过以下途径产出", 18, colour::body).at(163.5, 273));
  UI_WIDGET(ccui_Image_6, ccui_win, image("getWayWin_title1.png").at(163.5, 240));
  UI_WIDGET(ccui_Image_6_0, ccui_win, image("getWayWin_title2.png").at(163.5, 124).hidden());
  UI_WIDGET(ccui_Image_9, ccui_win, image("getWayWin_title.png").at(163.5, 316));

  UI_WIDGET(ccui_daily1, ccui_win, source(37, 215));
  UI_WIDGET(ccui_daily2, ccui_win, source(210, 215));
  UI_WIDGET(ccui_daily3, ccui_win, source(37, 184));
  UI_WIDGET(ccui_daily4, ccui_win, source(210, 184));
  UI_WIDGET(ccui_daily5, ccui_win, source(37, 153));
  UI_WIDGET(ccui_daily6, ccui_win, source(210, 153));

  UI_WIDGET(ccui_business1, ccui_win, source(37, 98));
  UI_WIDGET(ccui_business2, ccui_win, source(210, 98));
  UI_WIDGET(ccui_business3, ccui_win, source(37, 67));
  UI_WIDGET(ccui_business4, ccui_win, source(210, 67));
  UI_WIDGET(ccui_business5, ccui_win, source(37, 36));
  UI_WIDGET(ccui_business6, ccui_win, source(210, 36));

  UI_WIDGET(ccui_tips, ccui_win, label("", 18, colour::warning).at(163.5, 36));  // drawn over the last row
};

}  // namespace ccs_ui
