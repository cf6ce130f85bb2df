#pragma once

#include "ccs_ui/layout.h"

namespace ccs_ui {

/// The rules of the imperial city flag capture: its opening, the guilds that take part, how a flag is taken, who wins and what the
/// players receive, with a close picture and a confirm picture that the owner makes react.
class huangchengtips_ExportJson final : public StreamedLayout {
  static constexpr LabelDesign heading(Literal text, float y) { return label(text, 20, colour::ruleHeading).at(19, y, anchor::bottomLeft); }
  static constexpr LabelDesign text(Literal words, float x, float y, Vec2 anchorPoint) {
    return label(words, 20, colour::captionLight).at(x, y, anchorPoint);
  }

 public:
  UI_STREAMED(huangchengtips_ExportJson, "battleWin0", "commonUI0", "huangchengGVGWin0");

  UI_TOP(ccui_root, panel(790, 570).tag(988));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(790, 570).tag(989));
  UI_WIDGET(ccui_tipsbg, ccui_win, nineSlice("grk_ruleBg.png", {59, 44, 1, 1}, 790, 570).at(395, 286).tag(990));
  UI_WIDGET(ccui_close, ccui_win, image("mainCloseBtn.png").lateSize(48, 48).at(758, 539).tag(991));  // an image, not a button
  UI_WIDGET(ccui_key, ccui_win, image("com_redBtn44.png").lateSize(140, 44).at(395, 44).tag(992));    // an image, not a button
  UI_WIDGET(ccui_Label_5, ccui_key, label("确定", 20, colour::white).at(70, 22).tag(993));

  // The sections, each text continuing its heading's line; the rule of capture and that of victory are cut into pieces
  UI_WIDGET(ccui_Label_1, ccui_win, heading("开启规则：", 497).tag(1002));
  UI_WIDGET(ccui_Label_2, ccui_win, label("皇城夺旗规则", 24, colour::captionLight).at(395, 537).tag(1006));
  UI_WIDGET(ccui_Label_3, ccui_win, text("开服七天后，皇城夺旗活动每逢周日20:00 ~ 20:30开启", 122, 497, anchor::bottomLeft).tag(1007));
  UI_WIDGET(ccui_Label_8, ccui_win, heading("参与行会：", 460).tag(1012));
  UI_WIDGET(ccui_Label_9, ccui_win, text("跨服区的所有行会", 122, 460, anchor::bottomLeft).tag(1013));
  UI_WIDGET(ccui_Label_10, ccui_win, heading("占领规则：", 421).tag(1014));
  UI_WIDGET(
      ccui_Label_11, ccui_win,
      text("所有玩家都可攻击非本行会的旗子，战士每次攻击造成2点伤害，法师和", 122, 421, anchor::bottomLeft).wrapped(640, 27).tag(1015));
  UI_WIDGET(ccui_Label_12, ccui_win,
            text("道士及宠物只造成1点伤害；旗子归第一个攻击者所有，若所有者被击杀则立即清除归", 17, 391, anchor::bottomLeft).tag(1040));
  UI_WIDGET(ccui_Label_14, ccui_win,
            text("属；旗子血量为0时，由所有者的行会占领该旗子。（没有行会的玩家不能参与活动）", 16, 377, anchor::topLeft).tag(1043));
  UI_WIDGET(ccui_Label_17, ccui_win, heading("奖励规则：", 265).tag(1055));
  UI_WIDGET(ccui_Label_18, ccui_win, text("等，则本次活动为平局没有胜者。", 18, 319, anchor::topLeft).tag(1059));
  UI_WIDGET(ccui_Label_18_0, ccui_win,
            text("活动结束时，占领旗子最多的行会获胜；若两个或以上行会占领旗子数相", 122, 331, anchor::bottomLeft).tag(3080));
  UI_WIDGET(ccui_Label_17_0, ccui_win, heading("胜负规则：", 331).tag(3082));
  UI_WIDGET(
      ccui_Label_21_0, ccui_win,
      text(
          "1.获胜行会会长获得“皇城帝王”称号，全体行会成员获得“皇城勇者”称号，本次皇城夺旗中击杀人数最多的玩家获得“第一勇士”称号。2.活动结束后，行会每占领一面旗子，全体成员获得30点皇城积分。3.击杀排名前10的玩家获得排名奖励：第一名90皇城积分，第二名60，第三名30，第四至十名各15。4.参与攻击战旗且累计扣除战旗15点及以上血量的玩家，可获得20点皇城积分。",
          18, 252, anchor::topLeft)
          .wrapped(756, 150)
          .tag(3084));
};

}  // namespace ccs_ui
