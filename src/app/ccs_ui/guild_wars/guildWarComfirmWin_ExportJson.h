/*
 * Draws a window in the middle of a 960 by 640 layout and sets its rules as separate labels, since
 * a line that changes colour needs one label for each piece. The helpers fix the font size, the
 * colours and the left anchor, and the callers give the places. All rule pieces hang from one text
 * panel, so the block moves as a whole.
 */
#pragma once

#include "ccs_ui/designs/guild_parts.h"
#include "ccs_ui/designs/guild_war_parts.h"

namespace ccs_ui {

/// The older window of the war declarer: five fixed rules and the button that declares war. The layout covers the screen.
class guildWarComfirmWin_ExportJson final : public ReportingLayout {
  // Centred on x 19 and 15 wide, the mark ends at 26.5, which leaves a gap before the text of a
  // rule at 36.
  static constexpr ImageDesign bullet(float y) { return image("guild_icon.png").lateSize(15, 15).at(19, y); }
  static constexpr LabelDesign words(Literal text, float x, float y) { return label(text, 18, colour::dimText).at(x, y, anchor::left); }
  static constexpr LabelDesign stressed(Literal text, float x, float y) {
    return label(text, 18, colour::highlightGreen).at(x, y, anchor::left);
  }

 public:
  UI_REPORTING(guildWarComfirmWin_ExportJson, "commonUI0", "guildWin0");

  UI_TOP(ccui_root, panel(960, 640).tag(1740));
  UI_WIDGET(ccui_win, ccui_root, panel(960, 640).tag(1741));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(frame::oldWindow, 582, 400).at(478, 323).tag(1742));
  UI_WIDGET(ccui_bg2, ccui_win, nineSlice(frame::propertyPanel, 546, 316).at(478, 297).tag(1743));
  UI_WIDGET(ccui_btnClose, ccui_win, pushButton(look::close).at(737, 488).tag(1744));
  UI_WIDGET(ccui_mainBg, ccui_win, nineSlice(frame::oldPanel, 530, 244).at(478, 327).tag(1745));
  UI_WIDGET(ccui_titleLabel, ccui_win, guild_war::oldTitle("行会宣战员").at(478, 485).tag(1746));
  UI_WIDGET(ccui_confirmBtn, ccui_win, pushButton(guild::lightButton, "发起宣战", 18, colour::captionLight).at(478, 173).tag(1747));

  // The rules. The pieces of a line stand end to end at fixed places.
  UI_WIDGET(ccui_txtLayer, ccui_win, panel(530, 244).at(215, 208).tag(1748));
  UI_WIDGET(ccui_Image_11, ccui_txtLayer, bullet(222).tag(1750));
  UI_WIDGET(ccui_Label_12, ccui_txtLayer, words("行会宣战发起方需要消耗1个", 36, 222).tag(1751));
  // Nothing measures the text, so each x is the sum of what stands before it. Four characters of
  // size 18 take 72 points, so the next piece starts at 263 + 72 = 335, and its three characters
  // put the one after at 389. A new wording or font size means working out the rest of the line
  // again.
  UI_WIDGET(ccui_Label_G, ccui_txtLayer, stressed("行会号角", 263, 222).tag(1753));
  UI_WIDGET(ccui_Label_12_0, ccui_txtLayer, words("和一根", 335, 222).tag(1755));
  UI_WIDGET(ccui_Label_G_1, ccui_txtLayer, stressed("金条", 389, 222).tag(1757));

  UI_WIDGET(ccui_Image_11_0, ccui_txtLayer, bullet(188).tag(1759));
  UI_WIDGET(ccui_Label_12_1, ccui_txtLayer, words("被宣战方拒绝宣战或者3分钟内没有回复，就宣战失败，道具", 36, 188).tag(1763));
  // A continued line has no mark and starts at x 10. Its six characters take 108 points, which
  // puts the green piece at 118.
  UI_WIDGET(ccui_Label_12_1_2, ccui_txtLayer, words("以邮件返回给", 10, 154).tag(1765));
  UI_WIDGET(ccui_Label_G_1_2, ccui_txtLayer, stressed("宣战方", 118, 154).tag(1767));

  UI_WIDGET(ccui_Image_11_0_1, ccui_txtLayer, bullet(120).tag(1769));
  UI_WIDGET(ccui_Label_12_1_2_3, ccui_txtLayer, words("宣战成功后，在1小时内宣战双方行会人员名字变成紫色，攻", 36, 120).tag(1773));
  UI_WIDGET(ccui_Label_12_1_2_3_4, ccui_txtLayer, words("攻击对方行会成员", 10, 88).tag(1775));
  UI_WIDGET(ccui_Label_G_1_2_3, ccui_txtLayer, stressed("不会产生pk值", 154, 88).tag(1777));

  UI_WIDGET(ccui_Image_11_0_1_2, ccui_txtLayer, bullet(54).tag(1781));
  UI_WIDGET(ccui_Label_12_1_2_3_4_5, ccui_txtLayer, words("同一时间只能和一个行会宣战", 36, 54).tag(1785));
  UI_WIDGET(ccui_Image_11_0_1_2_3, ccui_txtLayer, bullet(20).tag(1787));
  UI_WIDGET(ccui_Label_12_1_2_3_4_5_6, ccui_txtLayer, words("1小时后统计公布胜负结果", 36, 20).tag(1789));
};

}  // namespace ccs_ui
