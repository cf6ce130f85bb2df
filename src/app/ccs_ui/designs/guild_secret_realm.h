#pragma once

#include "ccs_ui/designs/guild_parts.h"

namespace ccs_ui::design {

/// The pop-up of a secret realm: an empty panel on the left; on the right a map, three lines and the enter button.
class GuildSecretRealm : public ReportingLayout {
 protected:
  struct Variant {
    Literal title;
    Literal firstCaption;
    float firstValueX;
    Vec2 enterButton;
  };

 private:
  static constexpr ImageDesign half(float x) { return nineSlice("mainFrameBg4.png", {90, 30, 10, 10}, 275, 275).at(x, 170); }
  static constexpr LabelDesign line(Literal text, float x, float y) { return guild::tanText(text).at(x, y, anchor::left); }
  static constexpr PushButtonDesign enter(Vec2 place) { return pushButton(guild::tanButton, "进入").at(place.x, place.y); }

  const Variant variant_;

 public:
  UI_TOP(ccui_root, panel(625, 390).tag(1591));
  UI_WIDGET(ccui_win, ccui_root, panel(625, 390).tag(1592));
  UI_WIDGET(ccui_Image_12, ccui_win, nineSlice(guild::popUp, 625, 390).at(312, 195).tag(1606));
  UI_WIDGET(ccui_dreamland, ccui_win, guild::tanText(variant_.title).at(318, 350).tag(1607));
  UI_WIDGET(ccui_Image_14, ccui_win, nineSlice(frame::popUpPanel, 580, 290).at(314, 170).tag(1608));
  UI_WIDGET(ccui_close, ccui_win, pushButton(look::close).at(593, 356).tag(1609));
  UI_WIDGET(ccui_Image_7, ccui_win, half(173).tag(1617));
  UI_WIDGET(ccui_Image_7_0, ccui_win, half(456).tag(1619));

  UI_WIDGET(ccui_Image_13, ccui_win, image("maplist1.png").lateSize(262, 75).at(456, 262).tag(1623));
  UI_WIDGET(ccui_Label_15, ccui_win, line("秘境状态：", 338, 169).tag(1625));
  UI_WIDGET(ccui_Label_15_0, ccui_win, line(variant_.firstCaption, 338, 201).tag(1627));
  UI_WIDGET(ccui_Label_15_1, ccui_win, line("进入等级：", 338, 137).tag(1628));
  UI_WIDGET(ccui_floor, ccui_win, line("2层", variant_.firstValueX, 201).tag(1630));
  UI_WIDGET(ccui_state, ccui_win, line("未开启", 439, 169).tag(1631));
  UI_WIDGET(ccui_lv, ccui_win, line("2级", 439, 137).tag(1632));
  UI_WIDGET(ccui_btnenter, ccui_win, enter(variant_.enterButton).tag(1633));

 protected:
  GuildSecretRealm(const Variant& variant, CompleteHandler handler)
      : ReportingLayout({"commonUI0", "guildWin0"}, std::move(handler)), variant_(variant) {}
};

}  // namespace ccs_ui::design
