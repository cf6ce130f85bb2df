#pragma once

#include "ccs_ui/designs/guild_parts.h"

namespace ccs_ui {

/// The pop-up that changes a member's post. The check boxes form no group: the owner clears the others when one is ticked.
class guildWin_postTips_ExportJson final : public EagerLayout {
  static constexpr CheckBoxDesign box(float y) { return checkBox(look::tick).nineSliced(46, 46).at(83, y); }
  static constexpr LabelDesign post(Literal text, float x, float y) { return label(text, 20, colour::body).at(x, y); }

 public:
  UI_TOP(ccui_root, panel(240, 340));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(240, 340));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(frame::tipInset, 240, 340).at(121, 169));
  UI_WIDGET(ccui_Image_3, ccui_win, guild::titleBar(235).at(121, 320));
  UI_WIDGET(ccui_title, ccui_win, label("调整职位", 20, colour::tipTitle).at(120, 322));
  UI_WIDGET(ccui_closeBtn, ccui_win, appButton(look::close).at(231, 317));

  UI_WIDGET(ccui_CheckBox1, ccui_win, box(274));
  UI_WIDGET(ccui_Label_7, ccui_win, post("副会长", 146, 274));
  UI_WIDGET(ccui_CheckBox2, ccui_win, box(215));
  UI_WIDGET(ccui_Label_7_0, ccui_win, post("长老", 136, 215));
  UI_WIDGET(ccui_CheckBox3, ccui_win, box(156));
  UI_WIDGET(ccui_Label_7_1, ccui_win, post("精英", 136, 156));
  UI_WIDGET(ccui_CheckBox4, ccui_win, box(96));
  UI_WIDGET(ccui_Label_7_0_1, ccui_win, post("成员", 136, 96));

  UI_WIDGET(ccui_surebtn, ccui_win, appButton(look::standard, "确定").at(123, 29));
};

}  // namespace ccs_ui
