#pragma once

#include "ccs_ui/designs/guild_parts.h"
#include "ccs_ui/designs/guild_war_parts.h"

namespace ccs_ui {

/// The dialog of a player who was killed in the guild melee. Its two sentences are rows of labels at fixed places. The layout covers
/// the screen.
class gvgReviveWin_ExportJson final : public StreamedLayout {
  static constexpr ButtonLook redButton{"com_redBtn44.png", "com_redBtn44.png", "com_redBtn44.png", 20, {255, 211, 173}};
  static constexpr Colour green{0, 225, 13};
  static constexpr LabelDesign offer(Literal words, float x) { return label(words, 18, colour::listHeading).at(x, 197); }
  static constexpr LabelDesign price(Literal words, float x) { return label(words, 18, green).at(x, 197); }

 public:
  UI_STREAMED(gvgReviveWin_ExportJson, "commonUI0", "gvgWin0");

  UI_TOP(ccui_root, panel(960, 640).tag(413));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(960, 640).tag(414));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(frame::oldWindow, 550, 318).at(478, 318).tag(415));
  UI_WIDGET(ccui_Image_3, ccui_win, nineSlice(frame::propertyPanel, 511, 228).at(478, 291).tag(416));
  UI_WIDGET(ccui_reviveBtn, ccui_win, pushButton(redButton, "立即复活").at(478, 233).tag(418));
  UI_WIDGET(ccui_titlebg, ccui_win, image("gvg_red.png").lateSize(451, 35).at(478, 381).tag(419));

  // The ways to revive at once
  UI_WIDGET(ccui_Label_7, ccui_win, offer("使用", 319).tag(420));
  UI_WIDGET(ccui_Label_7_0, ccui_win, price("复活丹", 367).tag(422));
  UI_WIDGET(ccui_Label_7_1, ccui_win, offer("或", 405).tag(424));
  UI_WIDGET(ccui_Label_7_0_1, ccui_win, price("50元宝", 444).tag(426));
  UI_WIDGET(ccui_Label_7_1_2, ccui_win, offer("复活", 491).tag(428));

  // The title, and who the killer was
  UI_WIDGET(ccui_Label_16, ccui_win, guild_war::oldTitle("复活").at(478, 438).tag(429));
  UI_WIDGET(ccui_Label_16_0, ccui_win, label("你被", 18, colour::white).at(280, 382).tag(431));
  UI_WIDGET(ccui_name, ccui_win, label("玩家玩家玩家", 18, guild::headingOrange).at(354, 382).tag(434));
  UI_WIDGET(ccui_Label_16_0_1, ccui_win, label("杀害，", 18, colour::white).at(437, 382).tag(436));
  UI_WIDGET(ccui_Label_16_0_1_2, ccui_win, label("倒计时后将在乱斗复活点复活", 18, colour::white).at(465, 382, anchor::left).tag(438));

  // VIP revives left
  UI_WIDGET(ccui_Label_7_1_2_0, ccui_win, offer("VIP复活剩余", 567).tag(440));
  UI_WIDGET(ccui_times, ccui_win, label("4", 18, green).at(618, 197, anchor::left).tag(442));
  UI_WIDGET(ccui_Label_7_1_2_0_1, ccui_win, offer("次", 639).tag(444));
};

}  // namespace ccs_ui
