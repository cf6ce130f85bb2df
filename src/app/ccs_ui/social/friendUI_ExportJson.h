#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The friend list page of the social window: the list tabs "我的好友", "黑名单" and "仇人" on the left; on the right six column
/// headings over the list layer, and a bar with the online filter and the two add buttons, which stand on one spot. The owner
/// puts the friend rows into `ccui_scrollLayer`.
class friendUI_ExportJson final : public AnnotatedLayout {
  static constexpr ButtonLook listTab{"com_180_btn1.png", "com_180_btn2.png", "com_180_btn2.png", 20, colour::captionGold};

  static constexpr ImageDesign headerCell(float x, float width) { return nineSlice(frame::columnHeader, width, 40).at(x, 494); }
  static constexpr LabelDesign heading(Literal text, float x) { return label(text, 18, colour::columnHeading).at(x, 495); }
  static constexpr PushButtonDesign tab(Literal caption, float y) { return pushButton(listTab, caption).nineSliced(200, 53).at(105, y); }

 public:
  UI_TOP(ccui_root, panel(900, 530));
  UI_WIDGET(ccui_win, ccui_root, panel(900, 530));
  UI_WIDGET(ccui_Image_2, ccui_win, nineSlice(frame::windowPanel, 210, 512).at(105, 265));
  UI_WIDGET(ccui_Image_2_0, ccui_win, nineSlice(frame::innerPanel, 664, 508).at(559, 265));
  UI_WIDGET(ccui_Image_2_0_0, ccui_win, headerCell(312, 159));
  UI_WIDGET(ccui_Image_2_0_0_1, ccui_win, headerCell(453, 119));
  UI_WIDGET(ccui_Image_2_0_0_2, ccui_win, headerCell(556, 85));
  UI_WIDGET(ccui_Image_2_0_0_3, ccui_win, headerCell(665, 130));
  UI_WIDGET(ccui_Image_2_0_0_4, ccui_win, headerCell(838, 93));
  UI_WIDGET(ccui_Image_2_0_1, ccui_win, nineSlice(frame::innerPanel, 662, 92).at(559, 57));  // the bottom bar
  UI_WIDGET(ccui_Label_4, ccui_win, heading("名称", 313));
  UI_WIDGET(ccui_Label_5, ccui_win, heading("等级", 453));
  UI_WIDGET(ccui_Label_6, ccui_win, heading("职业", 557));
  UI_WIDGET(ccui_Label_7, ccui_win, heading("战斗力", 667));
  UI_WIDGET(ccui_stateLbal, ccui_win, heading("状态", 838));

  UI_WIDGET(ccui_friendBtn, ccui_win, tab("我的好友", 470));
  UI_WIDGET(ccui_blackBtn, ccui_win, tab("黑名单", 405));
  UI_WIDGET(ccui_foeBtn, ccui_win, tab("仇人", 340));
  UI_WIDGET(ccui_scrollLayer, ccui_win, panel(660, 365).at(229, 107));
  UI_WIDGET(ccui_addEnemyBtn, ccui_win, pushButton(look::button137, "添加仇人").at(786, 55));
  UI_WIDGET(ccui_addFriendBtn, ccui_win, pushButton(look::button137, "添加好友").at(786, 56));  // over the other
  UI_WIDGET(ccui_checkBox, ccui_win, checkBox(look::tick).nineSliced(40, 40).at(266, 59));
  UI_WIDGET(ccui_Label_13, ccui_win, label("仅显示在线", 20, colour::body).at(336, 58));
  UI_WIDGET(ccui_haoyou, ccui_win,
            label("兄弟多了好办事，赶紧去添加一些好友吧", 20, colour::body).at(559, 289));  // while the list is empty
  UI_WIDGET(ccui_Image_2_0_0_4_0, ccui_win, headerCell(761, 60));
  UI_WIDGET(ccui_stateLbal_0, ccui_win, heading("类型", 761));
};

}  // namespace ccs_ui
