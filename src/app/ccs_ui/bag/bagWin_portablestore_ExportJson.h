#pragma once

#include "ccs_ui/designs/bag_parts.h"

namespace ccs_ui {

/// The portable store, a side window of the bag. The owner puts its goods rows into `ccui_itemLayer`.
class bagWin_portablestore_ExportJson final : public AnnotatedLayout {
 public:
  UI_TOP(ccui_root, panel(466, 560));
  UI_WIDGET(ccui_win, ccui_root, panel(466, 560));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(bag::sideWindow, 466, 560).at(233, 280));
  UI_WIDGET(ccui_titlebg, ccui_win, nineSlice(bag::sideTitleBar, 460, 45).at(233, 539));
  UI_WIDGET(ccui_bg2, ccui_win, nineSlice(frame::innerPanel, 427, 494).scaled(1, 0.9999998).at(235.5, 269));
  UI_WIDGET(ccui_itemLayer, ccui_win, panel(427, 494).at(22, 22));
  UI_WIDGET(ccui_title, ccui_win, label("随身商店", 22, colour::listHeading).at(233, 539));
  UI_WIDGET(ccui_btnClose, ccui_win, image(frame::close).at(443, 539));  // an image, not a button
};

}  // namespace ccs_ui
