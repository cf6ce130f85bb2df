#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The record window of gold alchemy. The owner stacks record rows in `ccui_Layer`, or shows `ccui_tips` if there are none.
class goldMakeWin_recordWin_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(735, 486));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(735, 486));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(frame::dialog, 735, 486).at(370, 242));
  UI_WIDGET(ccui_Image_4, ccui_win, nineSlice(frame::dialogTitleBar, 730, 45).at(370, 492));
  UI_WIDGET(ccui_Label_5, ccui_win, label("炼制记录", 22, colour::windowTitle).at(370, 492));
  UI_WIDGET(ccui_Image_6, ccui_win, nineSlice(frame::innerPanel, 700, 450).at(370, 242));
  UI_WIDGET(ccui_Layer, ccui_win, panel(700, 450).at(20, 17));
  UI_WIDGET(ccui_closeBtn, ccui_win, appButton(look::close).at(712, 494));
  UI_WIDGET(ccui_tips, ccui_win, label("暂无元宝炼制记录！", 24, colour::white).at(370, 242).hidden());
};

}  // namespace ccs_ui
