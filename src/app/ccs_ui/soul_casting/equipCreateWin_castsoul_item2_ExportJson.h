#pragma once

#include "ccs_ui/designs/forge_parts.h"

namespace ccs_ui {

/// One equipment slot of the soul-casting tab, for a 65x65 slot holder: the item slot frame, the level badge in the top-left corner
/// with three stars along the top, and the mark "已达上限" near the foot.
class equipCreateWin_castsoul_item2_ExportJson final : public ReportingLayout {
  static constexpr ImageDesign star(float x) { return image(forge::star).scaled(0.89F).lateSize(18.69F, 18.69F).at(x, 53); }

 public:
  UI_REPORTING(equipCreateWin_castsoul_item2_ExportJson, "commonUI0", "equipsCommon0", "equipCreateWin_castsoul0");

  UI_TOP(ccui_root, panel(65, 65).tag(154));
  UI_WIDGET(ccui_win, ccui_root, panel(65, 65).tag(155));
  UI_WIDGET(ccui_bg, ccui_win, image(frame::itemSlot).lateSize(70, 70).at(32, 32).tag(156));
  UI_WIDGET(ccui_Label_max, ccui_win, label("已达上限", 14, colour::greenValue).at(32, 12).tag(157));
  UI_WIDGET(ccui_Image_level, ccui_win, image(forge::levelBadge).lateSize(24, 36).at(8, 49).tag(221));
  UI_WIDGET(ccui_Image_star1, ccui_win, star(20).tag(222));
  UI_WIDGET(ccui_Image_star2, ccui_win, star(37).tag(224));
  UI_WIDGET(ccui_Image_star3, ccui_win, star(54).tag(225));
};

}  // namespace ccs_ui
