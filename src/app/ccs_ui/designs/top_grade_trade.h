#pragma once

#include "ccs_ui/layout.h"

// The pages and the confirmation of the top-grade trade window, which comes in two designs: one with six quality tabs and one with
// eight. The windows themselves differ; what they show in their page holders is the same but for a few values.
namespace ccs_ui::design {

namespace top_grade {

inline constexpr SlicedFrame pane{"com_second_frame2.png", {32, 3, 1, 1}};

constexpr LabelDesign orange(Literal text, float size) { return label(text, size, colour::ruleHeading); }
constexpr LabelDesign green(Literal text, float size) { return label(text, size, colour::brightGreen); }
/// A widget of the stock line, which one design shows and the other leaves for the owner to show.
template <class Design>
constexpr Design onStockLine(const Design& design, bool shown) {
  return shown ? design : design.hidden();
}

}  // namespace top_grade

/// The buy page: the tradable colour and the stock on its top line, five column heads with three arrow marks, and a holder for the
/// goods rows. It fills the window's page holder.
class TopGradeBuyPage : public EagerLayout {
 protected:
  struct Variant {
    Vec2 window;
    /// Whether the stock, its full mark and the weekly note start shown.
    bool stockShown;
    Literal fullMark;
  };

 private:
  static constexpr ImageDesign cell(float width, float x) { return nineSlice(frame::columnHeader, width, 36).at(x, 394); }
  static constexpr LabelDesign heading(Literal text, float width) { return top_grade::orange(text, 22).at(width / 2, 18); }
  /// Points down.
  static constexpr ImageDesign arrow(float x) { return image("com_arrow_green.png").flippedY().at(x, 393); }

  const Variant variant_;

 public:
  UI_TOP(ccui_root, panel(890, 450));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(890, 450).at(variant_.window.x, variant_.window.y));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(frame::innerPanel, 890, 441).at(444, 225));
  UI_WIDGET(ccui_Label_5_0, ccui_win,
            top_grade::onStockLine(top_grade::orange("库存情况：", 20).at(477, 428, anchor::left), variant_.stockShown));
  UI_WIDGET(ccui_number, ccui_win, top_grade::onStockLine(top_grade::green("10/30", 20).at(579, 428, anchor::left), variant_.stockShown));
  UI_WIDGET(ccui_Label_5_1_0, ccui_win, top_grade::orange("可交易极品颜色：", 20).at(149, 428, anchor::left));
  UI_WIDGET(ccui_color, ccui_win, top_grade::green("绿色", 20).at(309, 428, anchor::left));

  // Each head's caption hangs on its cell
  UI_WIDGET(ccui_Image_11, ccui_win, cell(282, 143));
  UI_SHADOWED(ccui_Label_12, ccui_Image_11, heading("物品名字", 282));
  UI_WIDGET(ccui_Image_11_0, ccui_win, cell(100, 332));
  UI_SHADOWED(ccui_Label_12, ccui_Image_11_0, heading("等级", 100));
  UI_WIDGET(ccui_Image_11_0_1, ccui_win, cell(106, 434));
  UI_SHADOWED(ccui_Label_12, ccui_Image_11_0_1, heading("职业", 106));
  UI_WIDGET(ccui_Image_11_0_1_2, ccui_win, cell(200, 586));
  UI_SHADOWED(ccui_Label_12, ccui_Image_11_0_1_2, heading("价格", 200));
  UI_WIDGET(ccui_Image_11_0_1_2_3, ccui_win, cell(200, 785));
  UI_WIDGET(ccui_Label_12, ccui_Image_11_0_1_2_3, heading("装备战力", 200));

  UI_WIDGET(ccui_Layer, ccui_win, panel(880, 366).at(4, 9));
  UI_WIDGET(ccui_full, ccui_win, top_grade::onStockLine(image(variant_.fullMark).at(657, 427), variant_.stockShown));
  UI_WIDGET(ccui_arrow1, ccui_win, arrow(366));
  UI_WIDGET(ccui_arrow2, ccui_win, arrow(841));
  UI_WIDGET(ccui_Label_5_0_0, ccui_win,
            top_grade::onStockLine(label("注：每周一中午12点清零", 18, colour::white).at(681, 427, anchor::left), variant_.stockShown));
  UI_WIDGET(ccui_arrow3, ccui_win, arrow(621));

 protected:
  explicit TopGradeBuyPage(const Variant& variant) : variant_(variant) {}
};

/// A piece on offer on the buy page, under its column heads, with a selection highlight for the owner to hide.
class TopGradeGoodsRow : public EagerLayout {
  static constexpr LabelDesign column(Literal sample, float x) { return top_grade::orange(sample, 22).at(x, 45); }

 public:
  UI_TOP(ccui_root, panel(880, 86));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(880, 86));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(frame::itemCard, 880, 86).at(441, 44));
  UI_WIDGET(ccui_goods, ccui_win, image(frame::itemSlot).at(58, 44));
  UI_WIDGET(ccui_name, ccui_win, top_grade::orange("天神战刃·1星", 22).at(102, 45, anchor::left));
  UI_WIDGET(ccui_lv, ccui_win, column("2转", 327));
  UI_WIDGET(ccui_career, ccui_win, column("战士", 429));
  UI_WIDGET(ccui_number, ccui_win, label("10000", 22, colour::paleValue).at(572, 45, anchor::left));
  UI_WIDGET(ccui_gold, ccui_win, image(frame::diamond).at(549, 44));
  UI_WIDGET(ccui_battle, ccui_win, top_grade::orange("1000000", 22).at(780, 44));
  UI_WIDGET(ccui_choose, ccui_win, nineSlice(frame::chosenItem, 890, 96).at(441, 44));

 protected:
  TopGradeGoodsRow() = default;
};

/// The page that invites the player to put a piece in for recycling: the tradable colour on a bar at the top, and a hint over the
/// put-in button. The stock line on the bar is for the owner to show; the owner also gives the page its backdrop.
class TopGradePutInPage : public EagerLayout {
 protected:
  struct Variant {
    Literal button;
    Literal fullMark;
  };

 private:
  const Variant variant_;

 public:
  UI_TOP(ccui_root, panel(890, 450));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(890, 450));
  UI_WIDGET(ccui_bg, ccui_win, image(frame::placeholder).at(447, 227));  // a placeholder
  UI_WIDGET(ccui_Image_4, ccui_win, nineSlice(frame::innerPanel, 850, 40).at(448, 427));
  UI_WIDGET(ccui_Label_5, ccui_win, top_grade::orange("库存情况：", 20).at(459, 427, anchor::left).hidden());
  UI_WIDGET(ccui_number, ccui_win, top_grade::green("10/30", 20).at(561, 427, anchor::left).hidden());
  UI_WIDGET(ccui_Label_5_1, ccui_win, top_grade::orange("可交易极品颜色：", 20).at(354, 427, anchor::left));
  UI_WIDGET(ccui_color, ccui_win, top_grade::green("绿色", 20).at(511, 427, anchor::left));
  UI_WIDGET(ccui_Label_5_1_2, ccui_win, label("可回收绿色极品装备，获得元宝奖励！！", 24, colour::body).at(446, 247));
  UI_WIDGET(ccui_putBtn, ccui_win,
            appButton({variant_.button, variant_.button, variant_.button, 24, colour::brightGreen}, "点击放入绿色极品").at(447, 184));
  UI_WIDGET(ccui_full, ccui_win, image(variant_.fullMark).at(641, 426).hidden());
  UI_WIDGET(ccui_Label_5_0_0_1, ccui_win, label("注：每周一中午12点清零", 18, colour::white).at(664, 428, anchor::left).hidden());

 protected:
  explicit TopGradePutInPage(const Variant& variant) : variant_(variant) {}
};

/// The recycle page: the bag in the left pane, and in the right one the piece to recycle with what it yields and how many.
class TopGradeRecyclePage : public EagerLayout {
 protected:
  struct Variant {
    Vec2 window;
  };

 private:
  static constexpr ImageDesign titleBar(float x) { return stretched(frame::tipTitleBar, 420, 32).at(x, 426); }
  static constexpr LabelDesign paneTitle(Literal text, float x) { return label(text, 20, colour::tipTitle).at(x, 427); }
  static constexpr LabelDesign caption(Literal text, float x, float y) { return label(text, 22, colour::tipTitle).at(x, y); }
  static constexpr ImageDesign field(float y) { return nineSlice(frame::amountField, 120, 28).at(204, y, anchor::left); }
  static constexpr LabelDesign amount(float y) { return label("1000000", 18, colour::body).at(208, y, anchor::left); }

  const Variant variant_;

 public:
  UI_TOP(ccui_root, panel(890, 450));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(890, 450).at(variant_.window.x, variant_.window.y));

  UI_WIDGET(ccui_bg1, ccui_win, nineSlice(top_grade::pane, 430, 436).at(224, 228));
  UI_WIDGET(ccui_Image_3, ccui_win, titleBar(224));
  UI_WIDGET(ccui_Label_4, ccui_win, paneTitle("背包信息", 224));
  UI_WIDGET(ccui_bagLayer, ccui_win, panel(420, 396).at(13, 12));

  UI_WIDGET(ccui_bg1_0, ccui_win, nineSlice(top_grade::pane, 430, 436).at(666, 228));
  UI_WIDGET(ccui_Image_3_0, ccui_win, titleBar(666));
  UI_WIDGET(ccui_Label_4_0, ccui_win, paneTitle("回收信息", 666));
  UI_WIDGET(ccui_tips, ccui_win, top_grade::orange("请放入要回收的极品装备！", 24).at(666, 228).hidden());
  UI_WIDGET(ccui_sellLayer, ccui_win, panel(420, 396).at(454, 12));
  UI_WIDGET(ccui_goods, ccui_sellLayer, image(frame::itemSlot).at(112, 342));
  UI_WIDGET(ccui_name, ccui_sellLayer, top_grade::orange("天神法杖", 22).at(166, 342, anchor::left));
  UI_WIDGET(ccui_line, ccui_sellLayer, stretched(frame::line, 420, 2).at(211, 282));
  UI_WIDGET(ccui_goldLabel1, ccui_sellLayer, caption("回收钻石", 115, 216));
  UI_WIDGET(ccui_gold, ccui_sellLayer, image(frame::diamond).at(183, 216));
  UI_WIDGET(ccui_gold_0, ccui_sellLayer, field(216));
  UI_WIDGET(ccui_goldNum, ccui_sellLayer, amount(216));
  UI_WIDGET(ccui_Label_4_0_1_2, ccui_sellLayer, caption("回收经验", 115, 164).hidden());
  UI_WIDGET(ccui_gold_1, ccui_sellLayer, image("com_exp.png").at(183, 164).hidden());
  UI_WIDGET(ccui_gold_0_1, ccui_sellLayer, field(164).hidden());
  UI_WIDGET(ccui_expNum, ccui_sellLayer, amount(164).hidden());
  UI_WIDGET(ccui_Label_4_0_1_2_3, ccui_sellLayer, caption("回收", 136, 152));
  UI_WIDGET(ccui_Label_4_0_1_2_3_4, ccui_sellLayer, label("数量：", 22, colour::body).at(196, 153));
  UI_WIDGET(ccui_number, ccui_sellLayer, top_grade::green("10", 22).at(244, 153));
  UI_WIDGET(ccui_Label_4_0_1_2_3_4_5, ccui_sellLayer, label("个", 22, colour::body).at(269, 153));

 protected:
  explicit TopGradeRecyclePage(const Variant& variant) : variant_(variant) {}
};

/// The pop-up that confirms a purchase or a recycling, with a panel for each in one place; the owner shows the one that applies.
class TopGradeConfirmation : public EagerLayout {
  static constexpr LabelDesign caption(Literal text, float y) { return label(text, 18, colour::body).at(61, y, anchor::left); }
  static constexpr LabelDesign amount(float x, float y) { return label("100", 18, colour::paleValue).at(x, y, anchor::left); }
  static constexpr LabelDesign pieceName() { return label("Text Label", 20, colour::body).at(146, 112, anchor::left); }
  static constexpr ImageDesign slot() { return image(frame::itemSlot).at(92, 112); }
  static constexpr LabelDesign title(Literal text) { return label(text, 22, colour::tipTitle).at(147, 174); }

 public:
  UI_TOP(ccui_root, panel(328, 278));
  UI_COLOUR_LAYER(ccui_root);
  UI_WIDGET(ccui_win, ccui_root, panel(328, 278));
  UI_WIDGET(ccui_bg, ccui_win, nineSlice(frame::tip, 328, 278).at(163, 138));
  UI_WIDGET(ccui_titleBg, ccui_win, stretched(frame::tipTitleBar, 320, 32).at(163, 253));
  UI_WIDGET(ccui_Image_6, ccui_win, nineSlice(frame::tipPanel, 306, 160).at(164, 157));
  UI_WIDGET(ccui_closeBtn, ccui_win, appButton(look::close).at(314, 255));
  UI_WIDGET(ccui_cancelBtn, ccui_win, appButton(look::standard, "取消").at(89, 41));
  UI_WIDGET(ccui_sureBtn, ccui_win, appButton(look::second, "确定", 20, colour::captionGold).at(238, 41));
  UI_WIDGET(ccui_tips, ccui_win, label("text", 16, colour::body).at(280, 92, anchor::right).hidden());

  // The purchase
  UI_WIDGET(ccui_Layer1, ccui_win, panel(300, 190).at(16, 80));
  UI_WIDGET(ccui_gold1, ccui_Layer1, image(frame::ingot).at(166, 56));
  UI_WIDGET(ccui_price1, ccui_Layer1, amount(184, 56));
  UI_WIDGET(ccui_name2_0, ccui_Layer1, caption("出售元宝：", 56));
  UI_WIDGET(ccui_name1, ccui_Layer1, pieceName());
  UI_WIDGET(ccui_goods1, ccui_Layer1, slot());
  UI_WIDGET(ccui_titleLabel1, ccui_Layer1, title("确定购买"));
  UI_WIDGET(ccui_gold1_1, ccui_Layer1, image(frame::diamond).at(166, 18));
  UI_WIDGET(ccui_price1_1, ccui_Layer1, amount(184, 18));
  UI_WIDGET(ccui_name1_1, ccui_Layer1, caption("出售钻石：", 18));

  // The recycling, in the same place
  UI_WIDGET(ccui_Layer2, ccui_win, panel(300, 190).at(16, 80).hidden());
  UI_WIDGET(ccui_gold2, ccui_Layer2, image(frame::diamond).at(166, 40));
  UI_WIDGET(ccui_price2, ccui_Layer2, amount(186, 40));
  UI_WIDGET(ccui_name1_0, ccui_Layer2, caption("回收价格：", 40));
  UI_WIDGET(ccui_name2, ccui_Layer2, pieceName());
  UI_WIDGET(ccui_goods2, ccui_Layer2, slot());
  UI_WIDGET(ccui_titleLabel2, ccui_Layer2, title("确定回收"));
  UI_WIDGET(ccui_exp, ccui_Layer2, image("com_exp.png").at(167, 15).hidden());
  UI_WIDGET(ccui_expLabel, ccui_Layer2, amount(187, 15).hidden());
  UI_WIDGET(ccui_name1_0_0, ccui_Layer2, caption("回收经验：", 15).hidden());

 protected:
  TopGradeConfirmation() = default;
};

}  // namespace ccs_ui::design
