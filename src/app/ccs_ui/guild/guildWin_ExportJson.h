#pragma once

#include "ccs_ui/designs/guild_parts.h"

namespace ccs_ui {

/// The guild window for the wide screen: two empty side layers, and two hidden tabs on one spot for the owner to place.
class guildWin_ExportJson final : public ReportingLayout {
  static constexpr ImageDesign tab() { return image("com_tagN.png").lateSize(126, 45).at(803, 581, anchor::bottom).hidden(); }
  static constexpr ImageDesign chosen() { return image("com_tagP.png").lateSize(126, 50).at(63, 25); }
  static constexpr LabelDesign tabCaption(Literal text) { return label(text, 24, colour::captionTan).at(63, 22); }

 public:
  UI_REPORTING(guildWin_ExportJson, "commonUI0", "guildWin0");

  UI_TOP(ccui_root, panel(1136, 640).tag(3));
  UI_WIDGET(ccui_win, ccui_root, panel(960, 640).at(88, 0).tag(4));
  UI_WIDGET(ccui_bg, ccui_win, image("com_winBg.png").lateSize(960, 577).at(480, 288).tag(6));
  UI_WIDGET(ccui_tilteBg, ccui_win, image("com_winTitleBg.png").lateSize(961, 64).at(480, 608).tag(8));
  UI_WIDGET(ccui_leftLayer, ccui_win, panel(520, 580).tag(815));
  UI_WIDGET(ccui_rightLayer, ccui_win, panel(520, 580).at(440, 0).tag(1406));
  UI_WIDGET(ccui_guildWin_bg, ccui_rightLayer, nineSlice(guild::wideBody, 900, 440).at(40, 334).tag(1533));
  UI_WIDGET(ccui_btnClose, ccui_win, image(frame::close).lateSize(48, 48).at(932, 606).tag(1442));  // an image, not a button

  UI_WIDGET(ccui_tagUnion, ccui_win, tab().tag(1851));
  UI_WIDGET(ccui_unionSelect, ccui_tagUnion, chosen().tag(1997));
  UI_WIDGET(ccui_unionLabel, ccui_tagUnion, tabCaption("行会").tag(1852));
  UI_WIDGET(ccui_tagGroup, ccui_win, tab().tag(2001));
  UI_WIDGET(ccui_groupSelect, ccui_tagGroup, chosen().hidden().tag(2002));
  UI_WIDGET(ccui_groupLabel, ccui_tagGroup, tabCaption("军团").tag(2003));

  UI_WIDGET(ccui_Label_16, ccui_win, label("行会", 24, colour::headingCream).at(465, 608).tag(2139));
};

}  // namespace ccs_ui
