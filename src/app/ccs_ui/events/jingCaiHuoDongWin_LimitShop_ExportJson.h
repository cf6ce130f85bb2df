#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The limited-purchase page of the older event hall, the size of its page area: a picture spot over a framed goods area, where the
/// owner puts the goods cells (two across, three down).
class jingCaiHuoDongWin_LimitShop_ExportJson final : public ReportingLayout {
 public:
  UI_REPORTING(jingCaiHuoDongWin_LimitShop_ExportJson, "commonUI0", "jingCaiHuoDongWin0");

  UI_TOP(ccui_root, panel(670, 505).tag(14));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(670, 505).tag(15));
  UI_WIDGET(ccui_pic, ccui_win, image("GUI/image.png").lateSize(80, 80).at(336, 450).tag(16));  // the editor's default image
  UI_WIDGET(ccui_downBg, ccui_win, nineSlice(frame::innerPanel, 660, 384).at(336, 197).tag(18));
  UI_WIDGET(ccui_Layer, ccui_win, panel(656, 376).at(8, 9).tag(19));
};

}  // namespace ccs_ui
