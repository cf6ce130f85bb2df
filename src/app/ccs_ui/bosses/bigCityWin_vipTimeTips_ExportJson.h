/*
 * Builds a fixed tip from a framed panel, a rule picture and two columns of five labels, with the
 * close and go buttons placed around them. Nothing ties a level to its minutes except a shared
 * height, so the two columns must be edited together.
 */
#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The tip of the big-city boss scenes that pairs VIP levels with minutes of scene time, with a button that goes to VIP.
class bigCityWin_vipTimeTips_ExportJson final : public EagerLayout {
  static constexpr LabelDesign vip(Literal text, float y) { return label(text, 20, colour::brightGreen).at(93, y); }
  // Takes the same y as the matching vip() call; a different y would break the row apart.
  static constexpr LabelDesign minutes(Literal text, float y) { return label(text, 20, colour::brightGreen).at(247, y); }

 public:
  UI_TOP(ccui_root, panel(340, 326));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(340, 326));
  // Placed by its centre, about half of 340 by 326, and declared first so that the rest draws over
  // it.
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(frame::tip, 340, 326).at(169, 163));
  UI_WIDGET(ccui_Image_3, ccui_win, image("bigCityWin_ruleBg.png").at(170, 199));
  UI_WIDGET(ccui_closeBtn, ccui_win, appButton(look::closeInAllStates).at(333, 316));
  UI_WIDGET(ccui_goBtn, ccui_win, appButton(look::standard, "前往VIP", 18, colour::captionGold).at(169, 45));

  UI_WIDGET(ccui_vipLabel1, ccui_win, vip("VIP2", 230));
  UI_WIDGET(ccui_vipLabel2, ccui_win, vip("VIP3", 197));
  UI_WIDGET(ccui_vipLabel3, ccui_win, vip("VIP4", 166));
  UI_WIDGET(ccui_vipLabel4, ccui_win, vip("VIP5", 133));
  UI_WIDGET(ccui_vipLabel5, ccui_win, vip("VIP6及以上", 102));
  UI_WIDGET(ccui_timeLabel1, ccui_win, minutes("10分钟", 230));
  UI_WIDGET(ccui_timeLabel2, ccui_win, minutes("10分钟", 197));
  // Height 166 puts these 20 minutes beside VIP4.
  UI_WIDGET(ccui_timeLabel3, ccui_win, minutes("20分钟", 166));
  UI_WIDGET(ccui_timeLabel4, ccui_win, minutes("20分钟", 133));
  UI_WIDGET(ccui_timeLabel5, ccui_win, minutes("30分钟", 102));
};

}  // namespace ccs_ui
