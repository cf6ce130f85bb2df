#pragma once

#include "ccs_ui/designs/settings_parts.h"

namespace ccs_ui {

/// The game page of the settings window: nineteen options in a grid of three columns, sound and riding, refusals and hiding,
/// parted by two lines. The member numbers do not follow the grid.
class SOW_Effect_ExportJson final : public EagerLayout {
 public:
  UI_TOP(ccui_root, panel(792, 516));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(792, 516).at(-5, 0));

  UI_WIDGET(ccui_CheckBox1, ccui_win, settings::optionBox(85, 474));
  UI_WIDGET(ccui_CheckBox2, ccui_win, settings::optionBox(353, 474));
  UI_WIDGET(ccui_CheckBox3, ccui_win, settings::optionBox(615, 475));
  UI_WIDGET(ccui_line1, ccui_win, stretched(frame::line, 760, 2).at(404, 440));
  UI_WIDGET(ccui_CheckBox4, ccui_win, settings::optionBox(85, 394));
  UI_WIDGET(ccui_CheckBox5, ccui_win, settings::optionBox(353, 394));
  UI_WIDGET(ccui_CheckBox6, ccui_win, settings::optionBox(615, 394));
  UI_WIDGET(ccui_CheckBox14, ccui_win, settings::optionBox(85, 322));
  UI_WIDGET(ccui_line2, ccui_win, stretched(frame::line, 760, 2).at(404, 295));
  UI_WIDGET(ccui_CheckBox7, ccui_win, settings::optionBox(83, 258));
  UI_WIDGET(ccui_CheckBox8, ccui_win, settings::optionBox(351, 258));
  UI_WIDGET(ccui_CheckBox9, ccui_win, settings::optionBox(614, 258));
  UI_WIDGET(ccui_CheckBox10, ccui_win, settings::optionBox(83, 197));
  UI_WIDGET(ccui_CheckBox11, ccui_win, settings::optionBox(351, 197));
  UI_WIDGET(ccui_CheckBox12, ccui_win, settings::optionBox(614, 197));
  UI_WIDGET(ccui_CheckBox13, ccui_win, settings::optionBox(83, 137));
  UI_WIDGET(ccui_CheckBox15, ccui_win, settings::optionBox(351, 137));
  UI_WIDGET(ccui_CheckBox16, ccui_win, settings::optionBox(614, 137));
  UI_WIDGET(ccui_CheckBox17, ccui_win, settings::optionBox(83, 73));

  UI_WIDGET(ccui_Label1, ccui_win, settings::optionCaption("背景音乐", 109, 474));
  UI_WIDGET(ccui_Label2, ccui_win, settings::optionCaption("音效", 377, 475));
  UI_WIDGET(ccui_Label3, ccui_win, settings::optionCaption("自动上马", 639, 475));
  UI_WIDGET(ccui_Label4, ccui_win, settings::optionCaption("拒绝交易", 109, 394));
  UI_WIDGET(ccui_Label5, ccui_win, settings::optionCaption("拒绝好友申请", 377, 394));
  UI_WIDGET(ccui_Label6, ccui_win, settings::optionCaption("拒绝行会邀请", 639, 394));
  UI_WIDGET(ccui_Label14, ccui_win, settings::optionCaption("拒绝陌生人信息", 109, 322));
  UI_WIDGET(ccui_Label7, ccui_win, settings::optionCaption("屏蔽普通怪物", 108, 258));
  UI_WIDGET(ccui_Label8, ccui_win, settings::optionCaption("屏蔽全屏闪红", 376, 258));
  UI_WIDGET(ccui_Label9, ccui_win, settings::optionCaption("屏蔽本行会玩家", 638, 258));
  UI_WIDGET(ccui_Label10, ccui_win, settings::optionCaption("屏蔽其他玩家翅膀", 108, 197));
  UI_WIDGET(ccui_Label11, ccui_win, settings::optionCaption("屏蔽所有玩家", 376, 197));
  UI_WIDGET(ccui_Label12, ccui_win, settings::optionCaption("屏蔽活动进入提示", 638, 197));
  UI_WIDGET(ccui_Label13, ccui_win, settings::optionCaption("屏蔽药品补充提醒", 108, 137));
  UI_WIDGET(ccui_Label15, ccui_win, settings::optionCaption("屏蔽同盟玩家", 376, 137));
  UI_WIDGET(ccui_Label16, ccui_win, settings::optionCaption("屏蔽称号", 638, 136));
  UI_WIDGET(ccui_Label17, ccui_win, settings::optionCaption("屏蔽未勾选道具掉落显示", 108, 73));

  // Row 3, middle and right, made last
  UI_WIDGET(ccui_CheckBox18, ccui_win, settings::optionBox(353, 322));
  UI_WIDGET(ccui_CheckBox19, ccui_win, settings::optionBox(615, 322));
  UI_WIDGET(ccui_Label18, ccui_win, settings::optionCaption("拒绝范围挑战", 377, 322));
  UI_WIDGET(ccui_Label19, ccui_win, settings::optionCaption("拒绝指定挑战", 639, 322));
};

}  // namespace ccs_ui
