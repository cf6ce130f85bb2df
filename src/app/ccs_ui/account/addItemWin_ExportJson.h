#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// A bare developer form that adds an item by hand: the item's id, name and count, and the pictures "确定" and "关闭" used as
/// buttons. It has no frame; it requests no sheet, and takes its pictures from the common art once that is loaded.
class addItemWin_ExportJson final : public ReportingLayout {
  static constexpr TextFieldDesign input(Literal initial, float y) {
    return textField("input words here", 30, 300, 50).text(initial).at(330, y, anchor::left);
  }
  static constexpr ImageDesign imageButton(float x) { return image("com_btnStyle2N.png").lateSize(140, 44).at(x, 160); }
  static constexpr LabelDesign caption(Literal text) { return label(text, 20, colour::white).at(70, 22); }

 public:
  UI_REPORTING(addItemWin_ExportJson);

  UI_TOP(ccui_root, panel(1136, 640).tag(3));
  UI_WIDGET(ccui_win, ccui_root, panel(960, 640).at(4, 0).tag(5));
  UI_WIDGET(ccui_idInput, ccui_win, input("物品id", 420).tag(7));
  UI_WIDGET(ccui_nameInput, ccui_win, input("物品名", 340).tag(8));
  UI_WIDGET(ccui_numInput, ccui_win, input("数量", 260).tag(9));
  UI_WIDGET(ccui_btnSure, ccui_win, imageButton(400).tag(11));
  UI_WIDGET(ccui_Label_9, ccui_btnSure, caption("确定").tag(12));
  UI_WIDGET(ccui_closebtn, ccui_win, imageButton(560).tag(19));
  UI_WIDGET(ccui_Label_10, ccui_closebtn, caption("关闭").tag(20));
};

}  // namespace ccs_ui
