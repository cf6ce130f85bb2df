/*
 * Declares a fixed layout and nothing that reacts to it: boxes and captions in three rows, all
 * placed inside one inner panel that is itself shifted 5 to the left within the root.
 */
#pragma once

#include "ccs_ui/designs/settings_parts.h"

namespace ccs_ui {

/// A developer page of eight protocol messages to trace, each a box captioned with the message's name and id, laid out like the
/// game page of the settings window.
class Debug_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(792, 516));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(792, 516).at(-5, 0));

  // A box and its caption share a y, and the caption's x is 24 more: 85 and 109, 353 and 377, 615
  // and 639. Move both together.
  UI_WIDGET(ccui_CheckBox1, ccui_win, settings::optionBox(85, 454));
  UI_WIDGET(ccui_CheckBox2, ccui_win, settings::optionBox(353, 454));
  UI_WIDGET(ccui_CheckBox3, ccui_win, settings::optionBox(615, 454));
  // At y 395 the line lies between the rows at 454 and 353.
  UI_WIDGET(ccui_line1, ccui_win, stretched(frame::line, 760, 2).at(404, 395));
  UI_WIDGET(ccui_CheckBox4, ccui_win, settings::optionBox(85, 353));
  UI_WIDGET(ccui_CheckBox5, ccui_win, settings::optionBox(353, 353));
  UI_WIDGET(ccui_CheckBox6, ccui_win, settings::optionBox(615, 353));
  UI_WIDGET(ccui_CheckBox14, ccui_win, settings::optionBox(85, 283));
  UI_WIDGET(ccui_CheckBox_prop, ccui_win, settings::optionBox(353, 283));

  // The id is only part of the caption's text here, so editing it changes what is shown and
  // nothing else in this class.
  UI_WIDGET(ccui_Label1, ccui_win, settings::optionCaption("神秘变更(14017)", 109, 454));
  UI_WIDGET(ccui_Label2, ccui_win, settings::optionCaption("道具变更(14002)", 377, 454));
  UI_WIDGET(ccui_Label3, ccui_win, settings::optionCaption("信息变更(10004)", 639, 454));
  UI_WIDGET(ccui_Label4, ccui_win, settings::optionCaption("气血变更(11020)", 109, 353));
  UI_WIDGET(ccui_Label5, ccui_win, settings::optionCaption("移动变更(11002)", 377, 353));
  UI_WIDGET(ccui_Label6, ccui_win, settings::optionCaption("非伤害效果(12010)", 639, 353));
  UI_WIDGET(ccui_Label14, ccui_win, settings::optionCaption("buff协议(10012)", 109, 283));
  UI_WIDGET(ccui_Label_prop, ccui_win, settings::optionCaption("对象添加(11005)", 377, 283));
};

}  // namespace ccs_ui
