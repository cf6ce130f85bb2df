// Pages, panels and rows against the layers of the windows that are made to show them. No layout names its host, so only the
// sizes tie them together: a page that grows or a layer that shrinks is caught here, not by the owner on a phone.

#include <cmath>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "support/engine_test.h"
#include "viewer/owner.h"

namespace {

using engine::Rect;
using engine::Size;

/// How a guest must stand in its host's layer. Differences are the guest's size less the layer's.
struct Fit {
  // The kind decides which other fields count. In holds, points matters to within, asWide,
  // toWidth, inside and rows, across to grid and across, and down to rows and grid, while column
  // reaches the check of spanning through measureHost. A new kind needs a case in both switches
  // below: without one, holds ends in false and the failure message names no rule.
  enum class Kind : std::uint8_t {
    exactly,   ///< the layer's size
    // The slack runs both ways, so a guest that is too small fails as surely as one that is too
    // large.
    within,    ///< each side within `points` of the layer's
    // Width and height are judged differently here: the width may miss the layer's by a little in
    // either direction, but a guest one point too high fails, however large the slack.
    asWide,    ///< the width within `points`, and no higher than the layer
    toWidth,   ///< the width within `points`; the height is free
    // There is no lower bound, so a guest much smaller than the layer passes too. This catches
    // growth of the guest or shrinking of the layer, but not a guest that has become too small.
    inside,    ///< no wider and no higher than the layer and `points` beyond it
    // One to a line means that the guest is wider than half the layer, so that a second one has no
    // room beside it.
    rows,      ///< one to a line, no wider than the layer and `points` beyond it; if `down`, exactly that many whole rows high
    grid,      ///< exactly `across` whole guests side by side and `down` above one another
    // A list that scrolls sideways or holds a single line of cells fits this: the number in a line
    // is fixed, and the height need not be filled.
    across,    ///< exactly `across` whole guests side by side, no higher than the layer
    // This is for a page that takes more of the window than the layer itself. The layer gives the
    // corner and the greatest height, and the window's own width gives the limit on the right.
    spanning,  ///< laid on the layer's lower-left corner, it reaches over the host's `column` and stays in the host
  };
  // The functions below fill the fields by position, in the order kind, points, across, down,
  // column. Moving a field means changing them too, and a swap of two numbers could still compile.
  Kind kind;
  // Slack in layout points. For within, asWide and toWidth it counts above and below the layer's
  // size, while for inside and rows it is only what the guest may stick out.
  float points = 0;
  int across = 0;
  // For rows, zero means that no count is asked and one row need only be no higher than the layer.
  // For a grid, zero is a real count and would ask that not even one guest fits in the height.
  int down = 0;
  // Names a member of the host, not of the guest. While it is empty, measureHost looks up no
  // column.
  std::string_view column = {};
};

// No slack at all: the sizes are compared as floats with ==, so a difference of a fraction of a
// point fails as well.
constexpr Fit exactly() { return {Fit::Kind::exactly}; }
// The same slack holds for both sides. within(34), used for the big-city panels, lets a panel be
// 34 wider than its holder, but it would also let it be 34 higher or 34 narrower.
constexpr Fit within(float points) { return {Fit::Kind::within, points}; }
// Without an argument the widths must be equal. asWide(1) takes a page of 599 or 601 points for a
// layer of 600, as long as the page is no higher than the layer.
constexpr Fit asWide(float points = 0) { return {Fit::Kind::asWide, points}; }
// The height is not looked at, so use this for guests that may stand higher than the layer, where
// asWide would fail.
constexpr Fit toWidth(float points) { return {Fit::Kind::toWidth, points}; }
// The overhang applies to the width as well as the height: inside(7), written for cells that are 7
// higher than their holder, would also pass cells that are 7 wider.
constexpr Fit inside(float over = 0) { return {Fit::Kind::inside, over}; }
// The count comes first and the overhang second, the other way round from the fields. So rows(5)
// asks for five whole rows and no overhang, rows(0, 24) allows 24 points of overhang and asks for
// no count, and rows(3, 2) sets both.
constexpr Fit rows(int down = 0, float over = 0) { return {Fit::Kind::rows, over, 1, down}; }
// Both counts are exact. grid(3, 1) fails if a fourth guest would fit in the line, and also if a
// second line would fit below the first.
constexpr Fit grid(int across, int down) { return {Fit::Kind::grid, 0, across, down}; }
// The down count stays zero because the height is held against the layer directly, so a layer with
// room for two lines passes where grid(count, 1) would not.
constexpr Fit across(int count) { return {Fit::Kind::across, 0, count}; }
// The name is kept as a view, so the text behind it must outlive the Fit. The table passes string
// literals, which do.
constexpr Fit spanning(std::string_view column) { return {Fit::Kind::spanning, 0, 0, 0, column}; }

// Writes the rule as the end of the failure message in the test below, which reads "it must fit"
// and then this text. For asWide(1) that gives "as wide within 1 points and no higher".
std::ostream& operator<<(std::ostream& out, const Fit& fit) {
  switch (fit.kind) {
    case Fit::Kind::exactly:
      return out << "exactly";
    case Fit::Kind::within:
      return out << "within " << fit.points << " points";
    case Fit::Kind::asWide:
      return out << "as wide within " << fit.points << " points and no higher";
    case Fit::Kind::toWidth:
      return out << "as wide within " << fit.points << " points";
    case Fit::Kind::inside:
      return out << "inside, at most " << fit.points << " points beyond it";
    case Fit::Kind::rows:
      // The overhang is written first for both forms of the rule, and the line after adds either
      // the count of rows or the plain limit on the height. rows(3, 2) reads "as rows one to a
      // line, at most 2 points wider, 3 whole rows down".
      out << "as rows one to a line, at most " << fit.points << " points wider";
      return fit.down ? out << ", " << fit.down << " whole rows down" : out << " and no higher";
    case Fit::Kind::grid:
      return out << fit.across << " across and " << fit.down << " down";
    case Fit::Kind::across:
      return out << fit.across << " side by side and no higher";
    case Fit::Kind::spanning:
      // The text names the column, which helps when the host has no such member: the check then
      // fails without a message of its own.
      return out << "over it and " << fit.column;
  }
  // Reached only by a value that is none of the kinds above. It gives the function a return on
  // every path.
  return out;
}

/// Whether exactly `count` whole pieces of `piece` fit in `room`.
bool wholeFit(int count, float piece, float room) { return count * piece <= room && (count + 1) * piece > room; }

// What measureHost takes from a host's layout, copied as plain values, so that a Host stays valid
// whatever becomes of the layout it was measured from.
struct Host {
  // The size of the whole layout, whose width is the right-hand limit for a spanning guest.
  Size size;
  // The layer's box in the layout's space, not in that of the panel it lies in, so that its x can
  // be compared with the column's x and with the layout's width.
  Rect layer;
  // Empty for the kinds that name no column, and also when the host has no member of the name
  // given. In the second case a spanning guest fails.
  std::optional<Rect> column;
};

// Decides a case from sizes alone. Nothing is placed in the layer: where a position matters, as it
// does for spanning, the guest is reckoned to stand on the layer's lower-left corner.
bool holds(const Fit& fit, Size guest, const Host& host) {
  // Both differences are signed. A guest of 505 by 296 in a layer of 500 by 300 gives wider = 5
  // and higher = -4, so the checks for "no higher" ask for zero or less, and slack in both
  // directions needs std::abs.
  const float wider = guest.width - host.layer.width;
  const float higher = guest.height - host.layer.height;
  switch (fit.kind) {
    case Fit::Kind::exactly:
      return wider == 0 && higher == 0;
    case Fit::Kind::within:
      // With 5 points of slack the 505 by 296 guest passes in a layer of 500 by 300, since 5 and 4
      // are both within it. A guest 506 wide does not.
      return std::abs(wider) <= fit.points && std::abs(higher) <= fit.points;
    case Fit::Kind::asWide:
      // The height has no slack of its own: with points at 10, a guest 10 narrower than the layer
      // passes, but one that is 1 higher fails.
      return std::abs(wider) <= fit.points && higher <= 0;
    case Fit::Kind::toWidth:
      return std::abs(wider) <= fit.points;
    case Fit::Kind::inside:
      // Without std::abs, a large negative difference passes. A guest of 200 by 100 in a layer of
      // 600 by 400 gives -400 and -300, both below the limit even when points is zero.
      return wider <= fit.points && higher <= fit.points;
    case Fit::Kind::rows:
      // Doubling the width shows whether two guests would fit side by side. In a layer 400 wide a
      // row of 201 passes, as 402 is more than 400, while a row of 200 fails because two fill the
      // line exactly. The overhang lifts the upper limit only and plays no part in this test. The
      // height is then held against a count of rows if one was given, or else against the layer
      // for a single row.
      return wider <= fit.points && 2 * guest.width > host.layer.width &&
             (fit.down ? wholeFit(fit.down, guest.height, host.layer.height) : higher <= 0);
    case Fit::Kind::grid:
      // Each direction is checked by itself. For grid(2, 3), a cell of 190 by 95 in a layer of 400
      // by 300 passes: 380 fits and 570 does not, 285 fits and 380 does not. Cells count edge to
      // edge, so a gap the owner leaves between them must come out of what is left over.
      return wholeFit(fit.across, guest.width, host.layer.width) && wholeFit(fit.down, guest.height, host.layer.height);
    case Fit::Kind::across:
      // The count is exact in the width: for across(2) in a layer 300 wide, a cell may be 150 wide
      // but not 100, since three of those would fit. The height needs no lower limit.
      return wholeFit(fit.across, guest.width, host.layer.width) && higher <= 0;
    case Fit::Kind::spanning: {
      // The guest's left edge stands on the layer's left edge, so its right edge lies at the
      // layer's x plus its own width, in the space of the host's layout.
      const float right = host.layer.x + guest.width;
      // The column is tested for presence first, because reading through an empty optional is
      // undefined. With the layer at x 120, a guest 650 wide ends at 770: it passes if the column
      // starts at 600 and the host is 800 wide. A guest 480 wide ends at 600 and fails, as it must
      // go past the column's left edge and not just touch it. The column's far edge is not asked
      // for.
      return host.column && right > host.column->x && right <= host.size.width && higher <= 0;
    }
  }
  // A kind without a case counts as a misfit, so it shows up as a failed test and does not pass
  // unseen.
  return false;
}

/// A host's layer and what is made for it. A guest is measured by its top panel, or by one of its members where the page
/// carries its window in a larger top panel.
struct Case {
  // The name under which the catalogue holds the layout, spelled exactly so. A name that it does
  // not know is reported by build, and the case is then left out of the fit check.
  std::string_view host;
  // A member of the host, found by its name. It may lie inside other panels, since boxOf carries
  // its box up to the layout.
  std::string_view layer;
  // Looked up in the catalogue in the same way as the host. The two names have the same type, so a
  // swap compiles and would measure the pair the wrong way round.
  std::string_view guest;
  Fit fit;
  // A member of the guest that stands for it when it is measured. Left empty, the size of the
  // guest's whole layout counts. A guest may have one case for each, as activitDailyWin_ExportJson
  // has for the same layer: within(1) by its top panel and asWide() by its ccui_win.
  std::string_view guestPanel = {};
};

/// Slot holders, each to take one cell.
void everyHolder(std::vector<Case>& table, std::string_view host, std::span<const char* const> holders, std::string_view cell) {
  // A case is added for every name in the list, so a holder that is missing or has changed its
  // size is reported by its own name. The cell is measured by its top panel, as guestPanel keeps
  // its default.
  for (const char* holder : holders) table.push_back({host, holder, cell, exactly()});
}

// Keep the bound equal to the number of names. With fewer names the rest of the array would be
// null pointers, and a string_view must not be made from one of those. With more names the code
// does not compile. The list serves several hosts, so each of them needs all ten members.
constexpr const char* tenHolders[10] = {"ccui_itemLayer1", "ccui_itemLayer2", "ccui_itemLayer3", "ccui_itemLayer4", "ccui_itemLayer5",
                                        "ccui_itemLayer6", "ccui_itemLayer7", "ccui_itemLayer8", "ccui_itemLayer9", "ccui_itemLayer10"};
// The names differ from the ten above by more than their number, so a host that uses these cannot
// share the other list. The rule about the bound holds here too.
constexpr const char* sixteenHolders[16] = {"ccui_itemSpLayer1",  "ccui_itemSpLayer2",  "ccui_itemSpLayer3",  "ccui_itemSpLayer4",
                                            "ccui_itemSpLayer5",  "ccui_itemSpLayer6",  "ccui_itemSpLayer7",  "ccui_itemSpLayer8",
                                            "ccui_itemSpLayer9",  "ccui_itemSpLayer10", "ccui_itemSpLayer11", "ccui_itemSpLayer12",
                                            "ccui_itemSpLayer13", "ccui_itemSpLayer14", "ccui_itemSpLayer15", "ccui_itemSpLayer16"};

// Builds the table that the test walks through. A new page or row is covered as soon as it has a
// line here. The same guest may stand under several hosts with different rules:
// jingcaiBuyWin_ExportJson fills one page area exactly, matches the width of another, and in a
// third is measured by its ccui_win with 2 points of slack. Choose the tightest rule that holds
// for a pair, since a looser one, such as inside(), lets more changes go by unnoticed.
std::vector<Case> makeCases() {
  // clang-format off
  std::vector<Case> table{
      // The forge window: pages in its page area, pages that take its right-hand column too, and rows for that column.
      {"equipCreateWin_ExportJson", "ccui_mainLayer", "equipCreateWin_make_normal_box2_ExportJson", within(5)},
      {"equipCreateWin_ExportJson", "ccui_mainLayer", "equipCreateWin_make_normal_box4_ExportJson", within(5)},
      {"equipCreateWin_ExportJson", "ccui_mainLayer", "equipCreateWin_make_normal_box5_ExportJson", within(5)},
      {"equipCreateWin_ExportJson", "ccui_mainLayer", "equipCreateWin_make_special_ExportJson", within(5)},
      {"equipCreateWin_ExportJson", "ccui_mainLayer", "equipCreateWin_pieceWin_ExportJson", within(5)},
      {"equipCreateWin_ExportJson", "ccui_mainLayer", "equipCreateWin_castsoul_ExportJson", within(5)},
      {"equipCreateWin_ExportJson", "ccui_mainLayer", "equipCreateWin_synthesis_tunshi_ExportJson", within(5)},
      // Far narrower than the area: the synthesis list column stands beside it.
      {"equipCreateWin_ExportJson", "ccui_mainLayer", "equipCreateWin_synthesis_ExportJson", inside()},
      {"equipCreateWin_ExportJson", "ccui_mainLayer", "equipCreateWin_exchange_ExportJson", spanning("ccui_lvLayer")},
      {"equipCreateWin_ExportJson", "ccui_mainLayer", "gemWin_ExportJson", spanning("ccui_lvLayer")},
      {"equipCreateWin_ExportJson", "ccui_mainLayer", "dragonGemWin_ExportJson", spanning("ccui_lvLayer")},
      {"equipCreateWin_ExportJson", "ccui_extraLayer", "equipCreateWin_upgrade_buy_lable_ExportJson", rows()},
      {"equipCreateWin2_ExportJson", "ccui_extraLayer", "equipCreateWin_upgrade_buy_lable_ExportJson", rows()},
      {"equipCreateWin2_ExportJson", "ccui_mainLayer", "equipCreateWin_upgrade_ExportJson", asWide()},
      {"equipCreateWin2_ExportJson", "ccui_mainLayer", "equipCreateWin_make_normal_box3_ExportJson", asWide()},
      {"equipCreateWin2_ExportJson", "ccui_mainLayer", "equipCreateWin_refined_ExportJson", asWide()},

      // The forge's own pieces inside one another.
      {"equipCreateWin_upgrade_buy_ExportJson", "ccui_mainLayer", "equipCreateWin_upgrade_main_ExportJson", exactly()},
      {"equipCreateWin_upgrade_buy_ExportJson", "ccui_soulLayer", "equipCreateWin_upgrade_main_ExportJson", exactly()},
      {"equipCreateWin_upgrade_buy_ExportJson", "ccui_dragonLayer", "equipCreateWin_upgrade_main_ExportJson", exactly()},
      {"equipCreateWin_upgrade_buy_ExportJson", "ccui_blackLayer", "equipCreateWin_upgrade_main_ExportJson", exactly()},
      {"equipCreateWin_upgrade_ExportJson", "ccui_itemLayer1", "equipCreateWin_upgrade_item2_ExportJson", exactly()},
      {"equipCreateWin_upgrade_ExportJson", "ccui_itemLayer2", "equipCreateWin_upgrade_item2_ExportJson", exactly()},
      {"equipCreateWin_upgrade_ExportJson", "ccui_limitLayer", "equipCreateWin_upgrade_limit_tip_ExportJson", exactly()},
      {"equipCreateWin_upgrade_item_ExportJson", "ccui_itemLayer", "equipCreateWin_upgrade_item_Lable_ExportJson", rows(5)},
      {"equipCreateWin_exchange_ExportJson", "ccui_choiceLayer", "equipCreateWin_exchange_item1_ExportJson", inside()},
      {"equipCreateWin_exchange_ExportJson", "ccui_choiceLayer", "equipCreateWin_exchange_item2_ExportJson", inside()},
      {"equipCreateWin_exchange_ExportJson", "ccui_choiceLayer", "equipCreateWin_exchange_item_ExportJson", inside()},
      {"equipCreateWin_make_special_right_ExportJson", "ccui_specialLayer", "equipCreateWin_upgrade_special_ExportJson", toWidth(0)},
      {"equipForgeWin_ExportJson", "ccui_mainLayer", "equipCreateWin_make_normal_ExportJson", exactly()},
      {"equipCreateWin_refined_ExportJson", "ccui_itemLayer1", "equipCreateWin_refined_item_ExportJson", exactly()},
      {"equipCreateWin_refined_tip_ExportJson", "ccui_abilityLayer", "baptize_show_ExportJson", rows(4)},
      {"equipNewbaptize_ExportJson", "ccui_attriPanel", "equipNewbaptize_item_ExportJson", rows()},
      {"equipCreateWin_castsoul_ExportJson", "ccui_itemLayer1", "equipCreateWin_castsoul_item2_ExportJson", exactly()},
      {"gemWin_ExportJson", "ccui_Layer", "gemWin_common_ExportJson", exactly()},
      {"gemWin_setWin_ExportJson", "ccui_Layer", "gemWin_setItem_ExportJson", rows()},
      {"equipCreateWin_synthesis_goodsbg_ExportJson", "ccui_layer", "equipCreateWin_synthesis_goodstips_ExportJson", rows()},
      {"equipCreateWin_synthesis_goodsts_ExportJson", "ccui_layer", "equipCreateWin_synthesis_goodstips_ts_ExportJson", rows()},
      {"equipCreateWin_synthesis_goodsts2_ExportJson", "ccui_layer", "equipCreateWin_synthesis_goodstips_ts_ExportJson", rows()},
      {"equipCreateWin_synthesis_bg_ExportJson", "ccui_layer", "equipCreateWin_synthesis_label_ExportJson", rows()},
      {"equipCreateWin_synthesis_bg_ExportJson", "ccui_layer", "equipCreateWin_synthesis_label2_ExportJson", rows()},
      {"equipCreateWin_synthesis_bg2_ExportJson", "ccui_layer", "equipCreateWin_synthesis_label_ExportJson", rows()},
      {"equipCreateWin_synthesis_bg2_ExportJson", "ccui_layer", "equipCreateWin_synthesis_label2_ExportJson", rows()},
      {"equipCreateWin_synthesis_soul_ExportJson", "ccui_layer1", "equipCreateWin_synthesis_label_ExportJson", rows()},
      {"equipCreateWin_synthesis_soul_ExportJson", "ccui_layer1", "equipCreateWin_synthesis_label2_ExportJson", rows()},
      {"equipCreateWin_synthesis_bg4_ExportJson", "ccui_layer", "equipCreateWin_synthesis_label3_ExportJson", rows()},
      {"equipCreateWin_synthesis_bg4_ExportJson", "ccui_layer", "equipCreateWin_synthesis_label4_ExportJson", rows()},
      {"equipCreateWin_synthesis_bg5_ExportJson", "ccui_layer", "equipCreateWin_synthesis_label3_ExportJson", rows()},
      {"equipCreateWin_synthesis_bg5_ExportJson", "ccui_layer", "equipCreateWin_synthesis_label4_ExportJson", rows()},
      {"equipCreateWin_synthesis_bg3_ExportJson", "ccui_layer", "equipCreateWin_synthesis_label5_ExportJson", rows()},
      {"gemWin_common_ExportJson", "ccui_Layer", "gemItem_ExportJson", rows()},
      {"gemWin_common_ExportJson", "ccui_Layer2", "gemItem_ExportJson", rows()},
      {"gemWin_common_ExportJson", "ccui_Layer3", "gemItem_ExportJson", rows()},
      {"gemWin_common_ExportJson", "ccui_Layer4", "gemItem_ExportJson", rows()},
      {"dragonGemWin_ExportJson", "ccui_Layer", "dragonGemItem_ExportJson", rows()},
      {"dragonGemWin_ExportJson", "ccui_Layer2", "dragonGemItem_ExportJson", rows()},

      // The item tip's window in the holders made for it.
      {"goodstipsWin_ExportJson", "ccui_commontxt", "itemTipsWin_ExportJson", exactly(), "ccui_win"},
      {"equipTipsWin2_ExportJson", "ccui_common", "itemTipsWin_ExportJson", within(1), "ccui_win"},
      {"insuranceWin_ExportJson", "ccui_desLayer", "insuranceDesWin_ExportJson", exactly()},

      // The activity hall: the activity pages in its page area, the war bodies in its hidden tab layer.
      {"activityWin_ExportJson", "ccui_mainLayer", "activitDailyWin_ExportJson", within(1)},
      {"activityWin_ExportJson", "ccui_mainLayer", "activitDailyWin_ExportJson", asWide(), "ccui_win"},
      {"activityWin_ExportJson", "ccui_mainLayer", "activityLimitWin_ExportJson", exactly()},
      {"activityWin_ExportJson", "ccui_Layer", "campWin_ExportJson", exactly()},
      {"activityWin_ExportJson", "ccui_Layer", "flagWarWin_ExportJson", exactly()},
      {"activityWin_ExportJson", "ccui_Layer", "huangChengZhanWin_main_ExportJson", exactly(), "ccui_win"},
      {"activityWin_ExportJson", "ccui_Layer", "imperialCityWin_main_ExportJson", exactly(), "ccui_win"},
      {"activitDailyWin_ExportJson", "ccui_mainLayer", "activitDailyItem_ExportJson", rows(5)},
      {"activityLimitWin_ExportJson", "ccui_mainLayer", "activityLimitItem_ExportJson", rows(5)},

      // The war bodies' page areas and what goes into them.
      {"campWin_ExportJson", "ccui_mainLayer", "campWin_main_ExportJson", exactly()},
      {"campWin_ExportJson", "ccui_mainLayer", "campWin_personalWin_ExportJson", exactly()},
      {"campWin_ExportJson", "ccui_mainLayer", "campWin_rule_ExportJson", exactly()},
      {"flagWarWin_ExportJson", "ccui_mainLayer", "flagWarWin_main_ExportJson", exactly()},
      {"flagWarWin_ExportJson", "ccui_mainLayer", "flagWarWin_guildReward_ExportJson", exactly()},
      {"flagWarWin_ExportJson", "ccui_mainLayer", "flagWarWin_personalWin_ExportJson", exactly()},
      {"flagWarWin_ExportJson", "ccui_mainLayer", "flagWarWin_rule_ExportJson", exactly()},
      {"huangChengZhanWin_main_ExportJson", "ccui_Layer", "huangChengZhanWin_show_ExportJson", exactly()},
      {"huangChengZhanWin_main_ExportJson", "ccui_Layer", "huangChengZhanWin_reward_ExportJson", exactly()},
      {"huangChengZhanWin_main_ExportJson", "ccui_Layer", "huangChengZhanWin_personalWin_ExportJson", exactly()},
      {"huangChengZhanWin_main_ExportJson", "ccui_Layer", "huangChengZhanWin_guildPointWin_ExportJson", inside()},
      {"huangChengZhanWin_main_ExportJson", "ccui_Layer", "huangChengZhanruleWin_ExportJson", inside()},
      {"imperialCityWin_main_ExportJson", "ccui_mainLayer2", "imperialCityruleWin_ExportJson", exactly()},
      {"imperialCityWin_main_ExportJson", "ccui_mainLayer3", "imperialCityruleWin_ExportJson", exactly()},
      {"imperialCityWin_main_ExportJson", "ccui_mainLayer4", "imperialCityruleWin_ExportJson", within(6)},
      {"imperialCityWin_main_ExportJson", "ccui_mainLayer2", "imperialCityWin_reward_ExportJson", inside()},
      {"imperialCityWin_main_ExportJson", "ccui_mainLayer3", "imperialCityWin_memberWin_ExportJson", asWide(10)},
      {"campWin_personalWin_ExportJson", "ccui_Layer", "campWin_personalItem_ExportJson", rows()},
      {"flagWarWin_personalWin_ExportJson", "ccui_Layer", "flagWarWin_personalItem_ExportJson", rows()},
      {"huangChengZhanWin_personalWin_ExportJson", "ccui_Layer", "huangChengZhanWin_personalItem_ExportJson", rows()},
      {"huangChengZhanWin_guildPointWin_ExportJson", "ccui_Layer", "huangChengZhanWin_guildPointItem_ExportJson", rows()},
      {"flagWarWin_main_ExportJson", "ccui_Layer2", "flagWarWin_mainItem_ExportJson", rows()},
      {"imperialCityWin_buyWin_ExportJson", "ccui_Layer", "imperialCityWin_buyItem_ExportJson", rows()},

      // The event hall shells: the older shell's page layer, the first design's page area, the newer shell's page area.
      {"jingCaiHuoDongWin_main_ExportJson", "ccui_leftLayer", "jingCaiHuoDongWin_LeftItem_ExportJson", rows()},
      {"jingCaiHuoDongWin_main_ExportJson", "ccui_rightLayer", "jingCaiHuoDongWin_LimitShop_ExportJson", exactly()},
      {"jingCaiHuoDongWin_main_ExportJson", "ccui_rightLayer", "jingcaiBuyWin_ExportJson", exactly()},
      {"jingCaiHuoDongWin_main_ExportJson", "ccui_rightLayer", "highestFirstWin_ExportJson", exactly()},
      {"jingCaiHuoDongWin_main_ExportJson", "ccui_rightLayer", "jingcaiOneChargeWin_ExportJson", exactly()},
      {"jingCaiHuoDongWin_main_ExportJson", "ccui_rightLayer", "jingcaiCountWin_ExportJson", exactly()},
      {"jingCaiHuoDongWin_main_ExportJson", "ccui_rightLayer", "jingcaiLoginWin_ExportJson", exactly()},
      {"jingCaiHuoDongWin_main_ExportJson", "ccui_rightLayer", "jingcaiLoginWin_com_ExportJson", exactly()},
      {"jingCaiHuoDongWin_main_ExportJson", "ccui_rightLayer", "jingcaiExchangeWin_ExportJson", exactly()},
      {"jingCaiHuoDongWin_main_ExportJson", "ccui_rightLayer", "juhuilibaoItem2_ExportJson", exactly()},
      {"jingCaiHuoDongWin_main_ExportJson", "ccui_rightLayer", "jingcaiExpWin_ExportJson", exactly()},
      {"jingCaiHuoDongWin_main_ExportJson", "ccui_rightLayer", "SubsidySupplyWin_ExportJson", exactly()},
      {"jingCaiHuoDongWin_main_ExportJson", "ccui_rightLayer", "SubsidySupplyWin_stageCom_ExportJson", exactly()},
      {"jingCaiHuoDongWin_main_ExportJson", "ccui_rightLayer", "festivalSpecialSupplyWin_ExportJson", exactly()},
      {"jingCaiHuoDongWin_main_ExportJson", "ccui_rightLayer", "festivalSpecialSupplyWin2_ExportJson", exactly()},
      {"jingCaiHuoDongWin_main_ExportJson", "ccui_rightLayer", "dailySpecialSupplyWin_ExportJson", exactly()},
      {"jingCaiHuoDongWin_main_ExportJson", "ccui_rightLayer", "doubleElevenSubsidyWin_ExportJson", exactly()},
      {"jingCaiHuoDongWin_main_ExportJson", "ccui_rightLayer", "excessValueBagFanLiWin_ExportJson", exactly(), "ccui_win"},
      {"jingCaiHuoDongWin_main_ExportJson", "ccui_rightLayer", "festivalBossWin_ExportJson", asWide(1)},
      {"jingCaiHuoDongWin_main_ExportJson", "ccui_rightLayer", "festivalChargeRankWin_ExportJson", asWide(1)},
      {"jingCaiHuoDongWin_main_ExportJson", "ccui_rightLayer", "commonActivityluckyWin_ExportJson", asWide(1)},
      {"jingCaiHuoDongWin_main_ExportJson", "ccui_rightLayer", "commonActivityShoppingCarWin_ExportJson", asWide(1)},
      {"jingCaiHuoDongWin_main_ExportJson", "ccui_rightLayer", "festivalRaiseFlagWin_ExportJson", asWide(1)},
      {"jingCaiHuoDongWin_main_ExportJson", "ccui_rightLayer", "festivalLotteryTicketWin_main_ExportJson", asWide(1)},
      {"jingCaiHuoDongWin_main_ExportJson", "ccui_rightLayer", "festivalLivelyWin_ExportJson", asWide(1)},
      {"jingCaiHuoDongWin_main_ExportJson", "ccui_rightLayer", "festivalTreeWin_tree_ExportJson", within(7)},
      {"jingCaiHuoDongWin_main_ExportJson", "ccui_rightLayer", "goldenEggWin_ExportJson", asWide(1)},
      {"jingCaiHuoDongWin_main_ExportJson", "ccui_rightLayer", "chargeBuyGiftWin_ExportJson", asWide(1)},
      {"jingCaiHuoDongWin_main_ExportJson", "ccui_rightLayer", "excessValueBagWin_ExportJson", asWide(1)},
      {"jingCaiHuoDongWin_main_ExportJson", "ccui_rightLayer", "chargeFashionWin_ExportJson", asWide(1)},
      {"jingCaiHuoDongWin_main_ExportJson", "ccui_rightLayer", "fashionBuyWin_ExportJson", asWide(1)},
      // Pages made to the area's width only: a few points higher than it.
      {"jingCaiHuoDongWin_main_ExportJson", "ccui_rightLayer", "czlbWin_ExportJson", toWidth(1)},
      {"jingCaiHuoDongWin_main_ExportJson", "ccui_rightLayer", "fashionPromotionWin_ExportJson", toWidth(1)},
      {"jingCaiHuoDongWin_main_ExportJson", "ccui_rightLayer", "expShopWin_ExportJson", inside()},

      {"activityCountWin_ExportJson", "ccui_mainLayer", "jingCaiHuoDongWin_LimitShop_ExportJson", asWide()},
      {"activityCountWin_ExportJson", "ccui_mainLayer", "jingcaiBuyWin_ExportJson", asWide()},
      {"activityCountWin_ExportJson", "ccui_mainLayer", "highestFirstWin_ExportJson", asWide()},
      {"activityCountWin_ExportJson", "ccui_mainLayer", "jingcaiCountWin_ExportJson", asWide()},
      {"activityCountWin_ExportJson", "ccui_mainLayer", "jingcaiLoginWin_ExportJson", asWide()},
      {"activityCountWin_ExportJson", "ccui_mainLayer", "jingcaiLoginWin_com_ExportJson", asWide()},
      {"activityCountWin_ExportJson", "ccui_mainLayer", "jingcaiExchangeWin_ExportJson", asWide()},
      {"activityCountWin_ExportJson", "ccui_mainLayer", "juhuilibaoItem2_ExportJson", asWide()},
      {"activityCountWin_ExportJson", "ccui_mainLayer", "festivalBossWin_ExportJson", asWide(1)},
      {"activityCountWin_ExportJson", "ccui_mainLayer", "festivalChargeRankWin_ExportJson", asWide(1)},
      {"activityCountWin_ExportJson", "ccui_mainLayer", "commonActivityluckyWin_ExportJson", asWide(1)},
      {"activityCountWin_ExportJson", "ccui_mainLayer", "commonActivityShoppingCarWin_ExportJson", asWide(1)},
      {"activityCountWin_ExportJson", "ccui_mainLayer", "expShopWin_ExportJson", inside()},
      {"activityCountWin_ExportJson", "ccui_leftLayer", "jingCaiHuoDongWin_LeftItem_ExportJson", rows()},

      {"jingcaihuodongWin_ExportJson", "ccui_mainLayer", "jingcaiChargeRankWin_ExportJson", asWide()},
      {"jingcaihuodongWin_ExportJson", "ccui_mainLayer", "jingcaiPayRankWin_ExportJson", asWide()},
      {"jingcaihuodongWin_ExportJson", "ccui_mainLayer", "jingcaiCommonWin_ExportJson", asWide(2)},
      {"jingcaihuodongWin_ExportJson", "ccui_mainLayer", "jingcaiConsumeWin_ExportJson", asWide(2)},
      {"jingcaihuodongWin_ExportJson", "ccui_mainLayer", "jingcaiRechargeWin_ExportJson", asWide(2)},
      {"jingcaihuodongWin_ExportJson", "ccui_mainLayer", "jingcaiAnnounceWin_ExportJson", asWide(2), "ccui_win"},
      {"jingcaihuodongWin_ExportJson", "ccui_mainLayer", "jingcaiBuyWin_ExportJson", asWide(2), "ccui_win"},
      {"jingcaihuodongWin_ExportJson", "ccui_mainLayer", "jingcaiExpWin_ExportJson", asWide(2), "ccui_win"},
      {"jingcaihuodongWin_ExportJson", "ccui_mainLayer", "jingcaiCountItem2_ExportJson", rows()},
      {"jingcaihuodongWin_ExportJson", "ccui_mainLayer", "expShopWin_ExportJson", inside()},

      // Rows, cells and cards of the event pages.
      {"jingCaiHuoDongWin_LimitShop_ExportJson", "ccui_Layer", "jingCaiHuoDongWin_LimitShopItem_ExportJson", grid(2, 3)},
      {"jingcaiBuyWin_ExportJson", "ccui_mainLayer", "jingcaiBuyItem_ExportJson", grid(2, 3)},
      {"highestFirstWin_ExportJson", "ccui_mainLayer", "highestFirstItem_ExportJson", rows()},
      {"highestFirstWin_tips1_ExportJson", "ccui_Layer", "highestFirstWin_tips1_item_ExportJson", rows()},
      {"highestFirstWin_tips2_ExportJson", "ccui_Layer", "highestFirstWin_tips2_item_ExportJson", rows()},
      {"jingcaiCountWin_ExportJson", "ccui_mainLayer", "jingcaiCountItem_ExportJson", rows()},
      // The threshold row is wider than the single top-up page's list: it fits only the newer shell's page area.
      {"jingcaiOneChargeWin_ExportJson", "ccui_mainLayer", "jingcaiCountItem2_ExportJson", rows(0, 24)},
      {"jingcaiCountItem2_ExportJson", "ccui_chooseLayer", "jingcaiCountItem3_ExportJson", grid(3, 1)},
      {"jingcaiLoginWin_ExportJson", "ccui_mainLayer", "jingcaiLoginItem_ExportJson", rows()},
      {"jingcaiLoginWin_com_ExportJson", "ccui_mainLayer", "jingcaiLoginItem_com_ExportJson", rows()},
      {"jingcaiExchangeWin_ExportJson", "ccui_mainLayer", "jingcaiExchangeItem_ExportJson", rows()},
      {"festivalChargeRankWin_ExportJson", "ccui_rightLayer", "festivalChargeRankItem_ExportJson", rows(3)},
      {"festivalActivityWin_ExportJson", "ccui_mainLayer", "festivalCompoundWin_ExportJson", exactly()},
      {"festivalActivityWin_ExportJson", "ccui_mainLayer", "festivalCompoundlWin_ExportJson", exactly()},
      {"festivalActivityWin_ExportJson", "ccui_mainLayer", "festivalKillWin_ExportJson", exactly()},
      // The recipe row is 8 wider than its layer.
      {"festivalCompoundWin_ExportJson", "ccui_mainLayer", "festivalCompoundItem_ExportJson", rows(0, 8)},
      {"festivalCompoundlWin_ExportJson", "ccui_mainLayer", "festivalCompoundItem_ExportJson", rows(0, 8)},
      {"dailyLuckyWin_mainBg_ExportJson", "ccui_root", "dailyLuckyWin_main_ExportJson", exactly()},
      {"dailyLuckyWin_mainBg_ExportJson", "ccui_root", "dailyLuckySpecialWin_main_ExportJson", exactly()},
      {"chargeWin_1_ExportJson", "ccui_mainLayer", "chargeWin_2_ExportJson", inside()},
      {"ChargeAddUpWin_ExportJson", "ccui_itemLayer", "ChargeAddUpItem_ExportJson", rows()},
      {"SubsidySupplyWin_ExportJson", "ccui_Layer", "SubsidySupplyItem_ExportJson", rows()},
      {"festivalSpecialSupplyWin_ExportJson", "ccui_Layer", "festivalSpecialSupplyItem_ExportJson", rows()},
      {"festivalSpecialSupplyWin2_ExportJson", "ccui_Layer", "festivalSpecialSupplyItem2_ExportJson", rows()},
      {"SubsidySupplyWin_stageCom_ExportJson", "ccui_Layer", "festivalSpecialSupplyItem3_ExportJson", rows()},
      {"dailySpecialSupplyWin_ExportJson", "ccui_Layer", "dailySpecialSupplyItem_ExportJson", rows()},
      {"doubleElevenSubsidyWin_ExportJson", "ccui_Layer", "doubleElevenSubsidyItem_ExportJson", rows(3)},
      {"excessValueBagFanLiWin_ExportJson", "ccui_Layer", "excessValueBagFanLiWItem_ExportJson", rows(3)},
      {"chargeBuyGiftWin_ExportJson", "ccui_Layer", "chargeBuyGiftItem_ExportJson", grid(3, 1)},
      // The cells are 7 higher than their holder.
      {"czlbWin_ExportJson", "ccui_rect", "czlbItem_ExportJson", inside(7)},
      {"excessValueBagWin_ExportJson", "ccui_mainLayer", "excessValueBagitem_ExportJson", across(3)},
      {"expBoxWin_ExportJson", "ccui_Layer", "expBoxItem_ExportJson", rows()},
      {"fashionPromotionWin_ExportJson", "ccui_Layer", "fashionPromotionItem_ExportJson", inside()},

      // The guild window's content layer, and the guild body's page area.
      {"guildWin_main_ExportJson", "ccui_Layer", "guildWin_mainItem_ExportJson", exactly()},
      {"guildWin_main_ExportJson", "ccui_Layer", "guildWin_applyWin_ExportJson", exactly()},
      {"guildWin_main_ExportJson", "ccui_Layer", "guildWarWin_guildListWin_ExportJson", exactly()},
      {"guildWin_main_ExportJson", "ccui_Layer", "guildWarWin_read_ExportJson", exactly()},
      {"guildWin_main_ExportJson", "ccui_Layer", "guildWarWin_ruleWin_ExportJson", exactly()},
      {"guildWin_mainItem_ExportJson", "ccui_rightLayer", "guildWin_message_ExportJson", exactly()},
      {"guildWin_mainItem_ExportJson", "ccui_rightLayer", "guildWin_member_ExportJson", exactly()},
      {"guildWin_mainItem_ExportJson", "ccui_rightLayer", "guildWin_record_ExportJson", exactly()},
      {"guildWin_mainItem_ExportJson", "ccui_rightLayer", "guildWin_skillWin_ExportJson", exactly()},
      {"guildWin_mainItem_ExportJson", "ccui_rightLayer", "guildWin_warehouse_ExportJson", exactly()},
      {"guildWin_mainItem_ExportJson", "ccui_rightLayer", "guildWin_guildBoss_ExportJson", exactly()},
      {"guildWin_mainItem_ExportJson", "ccui_rightLayer", "guildUnionRight_ExportJson", exactly()},
      {"guildWin_mainItem_ExportJson", "ccui_rightLayer", "guildWarWin_main_ExportJson", exactly()},
      {"guildWin_mainItem_ExportJson", "ccui_rightLayer", "guildWarWin_history_ExportJson", exactly()},
      {"guildWin_mainItem_ExportJson", "ccui_rightLayer", "guildWarWin_ruleWin1_1_ExportJson", asWide()},

      // Rows of the guild's pages and windows.
      {"guildWin_applyWin_ExportJson", "ccui_Layer", "guildWin_applyItem_ExportJson", rows()},
      {"guildWin_member_ExportJson", "ccui_Layer", "guildWin_memberItem_ExportJson", rows()},
      {"guildWin_record_ExportJson", "ccui_Layer", "guildWin_recordItem_ExportJson", rows()},
      {"guildWin_applyList_ExportJson", "ccui_Layer", "guildWin_applyListItem_ExportJson", rows()},
      {"guildWin_rank_ExportJson", "ccui_mainLayer", "guildWin_rankItem_ExportJson", rows()},
      {"guildWin_delete_ExportJson", "ccui_layer", "guildWin_deleteItem_ExportJson", rows()},
      // The attribute row is wider than its tip's layer.
      {"guildWin_property_ExportJson", "ccui_propertyLayer", "guildWin_propertyItem_ExportJson", rows(0, 30)},
      {"guildUnionRight_ExportJson", "ccui_layer", "guildUnionItem_ExportJson", rows()},
      {"guildUnionTips_ExportJson", "ccui_mainLayer", "guildUnionRightItem2_ExportJson", rows()},
      {"guildUnionWin_ExportJson", "ccui_mainLayer", "guildUnionRightItem_ExportJson", rows()},
      {"guildBossWin_ExportJson", "ccui_Image_14", "BossListWin_ExportJson", rows()},
      // Three rows are as high as the container, and each is 2 wider.
      {"guildmoney_1_ExportJson", "ccui_sendmoney", "guildmoney_2_ExportJson", rows(3, 2)},
      {"guildWarWin_main_ExportJson", "ccui_Layer2", "guildWarWin_report_ExportJson", rows(8)},
      {"guildWarWin_main_ExportJson", "ccui_Layer", "guildWarWin_ruleWin1_1_ExportJson", exactly(), "ccui_win"},
      {"guildWarWin_history_ExportJson", "ccui_Layer", "guildWarWin_report_ExportJson", rows(11)},
      {"guildWarWin_read_ExportJson", "ccui_Layer", "guildWarWin_readItem_ExportJson", rows(10)},
      {"guildWarWin_guildListWin_ExportJson", "ccui_Layer", "guildWarWin_guildListItem_ExportJson", rows()},
      {"guildWarWin_ruleWin1_1_ExportJson", "ccui_Layer1", "guildWarWin_ruleItem1_1_ExportJson", rows()},
      {"guildWarWin_ruleWin1_1_ExportJson", "ccui_Layer2", "guildWarWin_ruleItem2_1_ExportJson", rows()},
      {"guildWarWin_ruleWin_ExportJson", "ccui_Layer1", "guildWarWin_ruleItem1_ExportJson", rows()},
      {"guildWarWin_ruleWin_ExportJson", "ccui_Layer2", "guildWarWin_ruleItem2_ExportJson", rows()},
      {"guildWarWin_killRank_ExportJson", "ccui_Layer", "guildWarWin_killRankItem_ExportJson", rows(5)},
      // The row is 6 wider than the layer.
      {"guildWarWin_ExportJson", "ccui_mainLayer", "guildWarItem_ExportJson", rows(4, 6)},
      {"gvgWin_ExportJson", "ccui_mainLayer", "gvgItem_ExportJson", rows()},
      // The row is 2 wider than the list's view.
      {"gvgList_ExportJson", "ccui_ListView", "gvgListItem_ExportJson", rows(5, 2)},

      // The hero windows and the companions' windows.
      {"heroWin_main_ExportJson", "ccui_mainLayer", "heroWin_hero_ExportJson", exactly()},
      {"heroWin_main_ExportJson", "ccui_mainLayer", "heroWin_contract_ExportJson", exactly()},
      {"heroWin_main_ExportJson", "ccui_mainLayer", "heroWin_force_ExportJson", exactly()},
      {"heroWin_main_ExportJson", "ccui_mainLayer", "heroWin_skill_ExportJson", exactly()},
      {"heroWin_main_ExportJson", "ccui_mainLayer", "heroWin_god_ExportJson", exactly()},
      {"heroWin_main_ExportJson", "ccui_mainLayer", "heroWin_mystery_ExportJson", exactly()},
      {"heroWin_main_ExportJson", "ccui_mainLayer", "heroWin_open_ExportJson", inside()},
      {"heroTowerWin_main_ExportJson", "ccui_Layer", "heroTowerWin_hero_ExportJson", exactly()},
      {"heroTowerWin_main_ExportJson", "ccui_Layer", "heroTowerWin_rank_ExportJson", exactly()},
      {"heroTowerWin_rank_ExportJson", "ccui_Layer", "heroTowerWin_rankItem_ExportJson", rows()},
      {"fairyWin_View_ExportJson", "ccui_layer", "fairyWin_Main_ExportJson", exactly()},
      {"fairyWin_View_ExportJson", "ccui_layer", "fairyWin_Pick_ExportJson", exactly()},

      // The appearance windows' page layers.
      {"WingWin_main_ExportJson", "ccui_Layer", "WingWin_win1_ExportJson", exactly()},
      {"WingWin_main_ExportJson", "ccui_Layer", "WingWin_win2_ExportJson", exactly()},
      {"hatWin_main_ExportJson", "ccui_Layer", "hatWin_win_ExportJson", exactly()},
      {"hatWin_main_ExportJson", "ccui_Layer", "hatWin_win2_ExportJson", exactly()},
      {"hatWin_main_ExportJson", "ccui_Layer", "hatWin_win3_ExportJson", exactly()},
      {"horseWin_main_ExportJson", "ccui_Layer", "horseWin_main1_ExportJson", exactly()},
      {"horseWin_main_ExportJson", "ccui_Layer", "horseWin_frame_ExportJson", exactly()},
      {"horseWin_frame_ExportJson", "ccui_chooseLayer", "horseWin_choice_ExportJson", rows()},

      // The boss windows and the dungeons' lists.
      {"bossWin_ExportJson", "ccui_listLayer", "WildBossHead_ExportJson", across(2)},
      {"bossWin_ExportJson", "ccui_listLayer", "VIPBOSSHead_ExportJson", across(2)},
      {"bossWin_ExportJson", "ccui_listLayer", "guildBOSSHead_ExportJson", across(2)},
      {"bossWin_ExportJson", "ccui_rightLayer1", "WorldBossView_ExportJson", exactly()},
      {"bossWin_ExportJson", "ccui_rightLayer1", "WildBossView_ExportJson", exactly()},
      {"bossWin_ExportJson", "ccui_rightLayer1", "VipBossView_ExportJson", exactly()},
      {"bossWin_ExportJson", "ccui_rightLayer1", "WeekBossView_ExportJson", exactly()},
      {"bossWin_ExportJson", "ccui_rightLayer1", "PersonalBossView_ExportJson", exactly()},
      {"bossWin_ExportJson", "ccui_rightLayer1", "GradeBossView_ExportJson", exactly()},
      {"bossWin_ExportJson", "ccui_rightLayer1", "GuildBossView_ExportJson", exactly()},
      {"bigCityWin_main_ExportJson", "ccui_listLayer", "blackBOSSHead_ExportJson", rows(4)},
      {"bigCityWin_main_ExportJson", "ccui_listLayer", "dragonIslandBOSSHead_ExportJson", rows(4)},
      {"bigCityWin_main_ExportJson", "ccui_listLayer", "imperialCityBOSSHead_ExportJson", rows(4)},
      // The big-city panels are 34 wider than their holder.
      {"bigCityWin_main_ExportJson", "ccui_rightLayer1", "blackIslandBossView_ExportJson", within(34)},
      {"bigCityWin_main_ExportJson", "ccui_rightLayer1", "dragonIslandBossView_ExportJson", within(34)},
      {"bigCityWin_main_ExportJson", "ccui_rightLayer1", "ImperialBossView_ExportJson", within(34)},
      {"dragonPersonalCopyWin_ExportJson", "ccui_Layer", "dragonPersonalCopyItem_ExportJson", rows()},
      {"dreamlandWin2_ExportJson", "ccui_Layer", "dreamlandWin2_item_ExportJson", rows(2)},
      {"dreamlandRankWin_ExportJson", "ccui_mainLayer", "dreamlandRankItem_ExportJson", rows(7)},
      // The floor rows are 7 wider than their area.
      {"ChangeLifePalaceWin_ExportJson", "ccui_mainLayer", "ChangeLifePalaceItem_ExportJson", rows(0, 7)},
      {"fubenWin_1_ExportJson", "ccui_Image_10", "fubenWin_2_ExportJson", rows(5)},

      // The arena's page holder, and the lists of its pages.
      {"arenaWin_main_ExportJson", "ccui_Layer", "arenaWin_challenge_ExportJson", exactly()},
      {"arenaWin_main_ExportJson", "ccui_Layer", "arenaWin_rank_ExportJson", exactly()},
      {"arenaWin_main_ExportJson", "ccui_Layer", "arenaWin_worship_ExportJson", exactly()},
      {"arenaWin_main_ExportJson", "ccui_Layer", "arenaWin_record_ExportJson", exactly()},
      {"arenaWin_main_ExportJson", "ccui_Layer", "arenaWin_rule_ExportJson", exactly()},
      {"arenaWin_rank_ExportJson", "ccui_Panel_32", "arenaWin_rankItem_ExportJson", rows()},
      {"arenaWin_record_ExportJson", "ccui_Layer", "arenaWin_recordItem_ExportJson", rows()},
      {"arenaWin_rule_ExportJson", "ccui_Layer", "arenaWin_ruleItem_ExportJson", inside()},
      {"challengeBookWin_find_ExportJson", "ccui_Layer", "challengeBookWin_findItem_ExportJson", rows()},

      // The trading windows' page holders and lists.
      {"highestGradeWin_main_ExportJson", "ccui_Layer", "highestGradeWin_buyWin_ExportJson", exactly()},
      {"highestGradeWin_main_ExportJson", "ccui_Layer", "highestGradeWin_putWin_ExportJson", exactly()},
      {"highestGradeWin_main_ExportJson", "ccui_Layer", "highestGradeWin_sellWin_ExportJson", exactly()},
      {"dragonHighestGradeWin_main_ExportJson", "ccui_Layer", "dragonHighestGradeWin_buyWin_ExportJson", exactly()},
      {"dragonHighestGradeWin_main_ExportJson", "ccui_Layer", "dragonHighestGradeWin_putWin_ExportJson", exactly()},
      {"dragonHighestGradeWin_main_ExportJson", "ccui_Layer", "dragonHighestGradeWin_sellWin_ExportJson", exactly()},
      {"highestGradeWin_buyWin_ExportJson", "ccui_Layer", "highestGradeWin_buyItem_ExportJson", rows()},
      {"dragonHighestGradeWin_buyWin_ExportJson", "ccui_Layer", "dragonHighestGradeWin_buyItem_ExportJson", rows()},
      {"exchangeBuyWin_ExportJson", "ccui_mainLayer", "exchangeBuyItem_ExportJson", rows()},
      {"exchangeShelfWin_ExportJson", "ccui_mainLayer", "exchangeShelfItem_ExportJson", rows()},
      {"exchangeGetWin_ExportJson", "ccui_mainLayer", "exchangeGetItem_ExportJson", rows()},

      // Goals: the achievement window, the card book, the day's tasks and goals, growth.
      {"achievementWin_main_ExportJson", "ccui_layer", "achievementWin_achieve_ExportJson", exactly()},
      {"achievementWin_main_ExportJson", "ccui_layer", "achievementWin_medal_ExportJson", asWide()},
      {"achievementWin_achieve_labelWin_ExportJson", "ccui_Layer", "achievementWin_achieve_label_ExportJson", rows()},
      {"achievementWin_medal_ExportJson", "ccui_layer", "achievementWin_buy_label_ExportJson", rows()},
      {"bookWin_main_ExportJson", "ccui_Layer1", "bookWin_item1_ExportJson", rows(9)},
      {"bookWin_main_ExportJson", "ccui_Layer2", "bookWin_item2_ExportJson", grid(3, 2)},
      {"bookWin_main_ExportJson", "ccui_Layer3", "bookWin_item3_ExportJson", rows(5)},
      {"bookWin_main_ExportJson", "ccui_Layer3_0", "bookWin_item3_ExportJson", rows(5)},
      {"bookWin_main2_ExportJson", "ccui_propertyLayer", "bookWin_item4_ExportJson", rows(5)},
      {"bookWin_tips4_ExportJson", "ccui_Layer", "bookWin_item5_ExportJson", rows(5)},
      {"bookWin_tips5_ExportJson", "ccui_Layer", "bookWin_item6_ExportJson", rows(3)},
      {"dailytaskWin_ExportJson", "ccui_Layer", "dailytaskWin_quest_ExportJson", inside()},
      {"goalWin_1_ExportJson", "ccui_Image_7", "goalWin_2_ExportJson", rows(5)},
      {"goalWin_1_ExportJson", "ccui_Image_14", "goalWin_3_ExportJson", rows()},
      {"grow_goalWin_ExportJson", "ccui_Layer", "grow_goalItem_ExportJson", rows()},
      {"commonGrowUpWin_ExportJson", "ccui_mainLayer", "grow_goalWin_ExportJson", inside()},

      // Scene displays, social windows and the rest.
      {"buffWin_ExportJson", "ccui_Layer", "buffWin_1_ExportJson", rows(5)},
      {"buffWin_ExportJson", "ccui_Layer", "buffItem_ExportJson", rows(5)},
      {"friendUI_main_ExportJson", "ccui_mainLayer", "friendUI_ExportJson", exactly()},
      {"friendUI_ExportJson", "ccui_scrollLayer", "friendItem_ExportJson", rows()},
      // The row is as wide as its separator line, 13 wider than the list's background.
      {"NearByWin_ExportJson", "ccui_mainbg2", "NearByItem_ExportJson", rows(0, 13)},
      {"goldMakeWin_recordWin_ExportJson", "ccui_Layer", "goldMakeWin_recordItem_ExportJson", rows()},
      {"chargeGiftWin_ExportJson", "ccui_chooseLayer", "giftChooseWin_ExportJson", inside()},

      // Rows, cells and lines of further pages, boards and pop-ups.
      {"bagWin_item_information_ExportJson", "ccui_wayLayer", "bagWin_item_getWayBtn_ExportJson", rows(1)},
      {"bagWin_portablestore_ExportJson", "ccui_itemLayer", "bagWin_portablestore_label_ExportJson", rows()},
      {"heroWin_role_right2_ExportJson", "ccui_rightLayer", "heroWin_rightItem_ExportJson", rows()},
      {"heroWin_skill_ExportJson", "ccui_rightLayer2", "heroWin_skillItem1_ExportJson", rows()},
      {"heroTowerWin_hero_ExportJson", "ccui_mainLayer", "heroTowerItem_ExportJson", inside()},
      {"WingWin_win2_ExportJson", "ccui_chooseLayer", "WingWin_Item2_ExportJson", rows()},
      {"exchangeShopWin_serveHuntWin_ExportJson", "ccui_Layer", "exchangeShopWin_serveHuntItem_ExportJson", rows()},
      {"DamageList_ExportJson", "ccui_Layer", "DamageListItem_ExportJson", rows()},
      {"aberrancePalaceWin_ExportJson", "ccui_mainLayer", "aberrancePalaceItem_ExportJson", rows()},
      {"activityWin_rank2_ExportJson", "ccui_Layer", "activityWin_rankItem_ExportJson", rows(5)},
      {"huangChengZhanWin_personalRank_ExportJson", "ccui_Layer", "huangChengZhanWin_personalRankItem_ExportJson", rows(5)},
      {"huangChengZhanWin_guildRank_ExportJson", "ccui_Layer", "huangChengZhanWin_personalRankItem_ExportJson", rows(5)},
      {"huangChengZhanWin_guildRank_ExportJson", "ccui_winLayer", "huangChengZhanWin_personalRankItem_ExportJson", exactly()},
      {"campWin_account_ExportJson", "ccui_rankLayer1", "campWin_accountItem_ExportJson", rows()},
      {"campWin_account_ExportJson", "ccui_rankLayer1_1", "campWin_accountItem_ExportJson", rows()},
      {"flagWarWin_account_ExportJson", "ccui_rankLayer1", "flagWarWin_accountItem_ExportJson", rows()},
      {"flagWarWin_account_ExportJson", "ccui_rankLayer2", "flagWarWin_accountItem_ExportJson", rows()},
      {"huangChengZhanWin_account_ExportJson", "ccui_rankLayer1", "huangChengZhanWin_accountItem_ExportJson", rows()},
      {"huangChengZhanWin_account_ExportJson", "ccui_rankLayer2", "huangChengZhanWin_accountItem_ExportJson", rows()},
      {"achievementWin_medal_ExportJson", "ccui_layer", "achievementWin_preview_ExportJson", rows()},
      {"juhuilibaoItem2_ExportJson", "ccui_listLayer", "juhuilibaoItem1_ExportJson", inside()},
      {"juhuilibaoItem2_ExportJson", "ccui_itemLayer", "juhuilibao_ExportJson", inside()},
      {"commonActivityShoppingCarWin_ExportJson", "ccui_mainLayer", "commonActivityShoppingCarItem_ExportJson", grid(2, 2)},
      {"commonActivityShoppingCarTips_ExportJson", "ccui_Layer", "commonActivityShoppingCarTipsItem_ExportJson", rows(4)},
      {"commonActivityluckyWin_ExportJson", "ccui_Layer", "commonActivityluckyItem_ExportJson", rows()},
      {"festivalKillWin_ExportJson", "ccui_mainLayer", "festivalKillReward_ExportJson", rows()},
      {"festivalLivelyWin_ExportJson", "ccui_Layer", "festivalLivelyItem_ExportJson", rows()},
      {"festivalTreeWin_ExportJson", "ccui_itemLayer", "festivalTreeItem_ExportJson", rows()},
      {"festivalTreeWin_rank_ExportJson", "ccui_Layer", "festivalTreeWin_rankItem_ExportJson", rows()},
      {"dailyLuckyWin_main_ExportJson", "ccui_textLayer", "dailyLuckyWin_item1_ExportJson", rows()},
      {"dailyLuckySpecialWin_main_ExportJson", "ccui_textLayer", "dailyLuckySpecialWin_item2_ExportJson", rows()},
      {"goldenEggWin_ExportJson", "ccui_eggLayer", "goldenEggWin_egg_ExportJson", inside()},

      // Account: the saved-account panel, the potion choosers' lists, the pickup page's category area.
      {"SDKLogin_switch_ExportJson", "ccui_panel", "SDKLogin_item_login_ExportJson", rows(1)},
      {"SDKLogin_switch_ExportJson", "ccui_panel", "SDKLogin_item_switch_ExportJson", rows(1)},
      {"SOW_sysDrug_ExportJson", "ccui_layer", "SOW_sysDrugItem_ExportJson", rows()},
      {"SOW_QuickDrugWin_ExportJson", "ccui_layer", "SOW_QuickDrugItem_ExportJson", rows()},
      {"SOW_Pickup_ExportJson", "ccui_Layer", "SOW_PickupItem_ExportJson", inside()},
  };
  // clang-format on
  everyHolder(table, "equipCreateWin_upgrade_main_ExportJson", tenHolders, "equipCreateWin_upgrade_item2_ExportJson");
  // The only host with the longer list: it adds sixteen cases. It takes the same cell as the ten
  // holders of equipCreateWin_upgrade_main_ExportJson, so a change to that cell's size shows in
  // both.
  everyHolder(table, "equipCreateWin_upgrade_special_ExportJson", sixteenHolders, "equipCreateWin_upgrade_item2_ExportJson");
  // This host and the next take the same cell in holders of the same names, so the cell and both
  // sets of holders must change size together.
  everyHolder(table, "equipCreateWin_refined_buy_ExportJson", tenHolders, "equipCreateWin_refined_item_ExportJson");
  everyHolder(table, "equipCreateWin_refined_chose_ExportJson", tenHolders, "equipCreateWin_refined_item_ExportJson");
  // As with the pair above, both hosts share one cell. equipCreateWin_castsoul_ExportJson takes
  // that cell too, in the one holder that the table lists for it.
  everyHolder(table, "equipCreateWin_castsoul_buy_ExportJson", tenHolders, "equipCreateWin_castsoul_item2_ExportJson");
  everyHolder(table, "equipCreateWin_castsoul_chose_ExportJson", tenHolders, "equipCreateWin_castsoul_item2_ExportJson");
  // The cases hold views of string literals, which live as long as the program, so handing the
  // table out of the function leaves the names valid.
  return table;
}

// The table is built on the first call and kept until the program ends, so the reference returned
// stays good and later calls build nothing. It is const because its callers share it.
const std::vector<Case>& cases() {
  static const std::vector<Case> table = makeCases();
  return table;
}

// The fixture builds layouts by name and takes their measures. Its methods report what they cannot
// find as failures that do not stop the test, and return an empty result, so that one bad name
// does not hide the cases after it.
class Hosts : public testing::Test {
 protected:
  // The function given here turns each message it is handed into a test failure, so trouble
  // reported while the layouts are built is not lost, even if the sizes come out right. It must
  // stay declared before owner, which is made from it: members are made in the order of their
  // declaration and destroyed in reverse.
  viewer::Art art{STAND_IN_ART, [](auto message) { ADD_FAILURE() << message; }};
  // One owner builds the layouts for the whole run of the test, hosts and guests alike.
  viewer::Owner owner{art};

  /// The box of a member in its layout's space; null if the layout has no such member.
  static std::optional<Rect> boxOf(const ui::ExportJsonLayout& layout, std::string_view member) {
    // The search is for a member's name as the layout knows it, the same spelling as in the table.
    const engine::Node* widget = layout.find(member);
    // A missing member is not reported here, because the callers differ: a missing layer or guest
    // panel gets a message of its own, while a missing column is left to fail the fit check.
    if (!widget) return std::nullopt;
    // The widget's own size is carried through the transforms between it and the layout, so a
    // member that lies in a shifted or scaled panel is measured as it stands in the layout. Its
    // bare size would miss that, and its bare position would be relative to its parent and of no
    // use beside the column's.
    return widget->toAncestor(&layout).bounds(Rect::of(widget->size()));
  }

  // Returns null, after reporting the name, if the catalogue has no such layout. The pointer is to
  // what the owner built and is not the caller's to delete. The measuring methods copy their sizes
  // out before they return, so no pointer is held while the next layout is built.
  const ui::ExportJsonLayout* build(std::string_view name) {
    const catalogue::Entry* entry = catalogue::find(name);
    if (!entry) {
      // This records a failure and goes on, which is why the null return is needed: an entry that
      // was not found must not be read below.
      ADD_FAILURE() << "no layout " << name;
      return nullptr;
    }
    return &owner.build(*entry);
  }

  // Gives nothing if the host or its layer is missing, with the reason already reported. A missing
  // column does not stop it, and comes back as an empty column in the Host.
  std::optional<Host> measureHost(const Case& test) {
    const ui::ExportJsonLayout* layout = build(test.host);
    // No message is needed here, since build has already reported the name.
    if (!layout) return std::nullopt;
    const std::optional<Rect> layer = boxOf(*layout, test.layer);
    if (!layer) {
      // Names both the host and the member, as many hosts share layer names such as ccui_Layer and
      // ccui_mainLayer.
      ADD_FAILURE() << test.host << " has no " << test.layer;
      return std::nullopt;
    }
    // The column starts out empty and is filled in below only if the rule names one.
    Host host{layout->size(), *layer, std::nullopt};
    // Only spanning() sets a column name. If the host has no such member, the result is empty and
    // holds returns false, so the case still fails in place of passing unchecked.
    if (!test.fit.column.empty()) host.column = boxOf(*layout, test.fit.column);
    return host;
  }

  // Gives the guest's size alone: where its panel lies inside the guest plays no part in the fit.
  std::optional<Size> measureGuest(const Case& test) {
    const ui::ExportJsonLayout* layout = build(test.guest);
    if (!layout) return std::nullopt;
    // The usual case: the layout's own size is that of its top panel, so no member has to be
    // searched for.
    if (test.guestPanel.empty()) return layout->size();
    const std::optional<Rect> panel = boxOf(*layout, test.guestPanel);
    if (!panel) ADD_FAILURE() << test.guest << " has no " << test.guestPanel;
    // The size is that of the panel's box in the guest's layout, so scaling inside the guest
    // counts. Without a panel the result is empty, just after the failure was reported, and the
    // test leaves the case out.
    return panel ? std::optional(panel->size()) : std::nullopt;
  }
};

// A single test goes through the whole table, and a misfit does not end it, so one run lists all
// the pairs that no longer fit.
TEST_F(Hosts, EveryPageAndRowFitsTheLayerMadeForIt) {
  for (const Case& test : cases()) {
    // Host and guest are both measured before either result is looked at, so a case with two wrong
    // names reports both at once.
    const std::optional<Host> host = measureHost(test);
    const std::optional<Size> guest = measureGuest(test);
    // The failure has been recorded by then. Going on here keeps the empty optionals from being
    // read and spares a second message for the same case.
    if (!host || !guest) continue;
    // An expectation and not an assertion, which would leave the test at the first misfit. The
    // message gives both sizes and the rule, enough to tell which side has changed. The guest's
    // panel is named only if the case has one.
    EXPECT_TRUE(holds(test.fit, *guest, *host))
        << test.host << ' ' << test.layer << " is " << host->layer.width << 'x' << host->layer.height << ", " << test.guest << ' '
        << test.guestPanel << (test.guestPanel.empty() ? "" : " ") << "is " << guest->width << 'x' << guest->height << "; it must fit "
        << test.fit;
  }
}

}  // namespace
