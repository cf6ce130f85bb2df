// Widgets that are placed against one another: a sample that must end before the next text begins, a part that must stay in its
// block, a line that must pass between two groups. Each case names the two members and how they stand, early and late, on the
// stand-in art; a sample text, a place or a stand-in frame that slips is caught here rather than on a picture.

#include <cmath>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "support/engine_test.h"
#include "viewer/owner.h"

namespace {

using engine::Rect;

enum class Stand : std::uint8_t {
  endsBefore,     ///< the first ends, left to right, where the second begins or earlier
  inside,         ///< the first lies within the second
  topCoveredBy,   ///< the first's top lies under the second, which is drawn over it
  clearOf,        ///< the two do not meet
  centredAcross,  ///< the first is centred on the second from left to right
  centredOn,      ///< the first is centred on the second both ways
  onTopRight,     ///< the first lies across the second's right edge, no further below its top than its own height
};

std::ostream& operator<<(std::ostream& out, Stand stand) {
  switch (stand) {
    case Stand::endsBefore:
      return out << "ends before";
    case Stand::inside:
      return out << "lies inside";
    case Stand::topCoveredBy:
      return out << "has its top covered by";
    case Stand::clearOf:
      return out << "stays clear of";
    case Stand::centredAcross:
      return out << "is centred across";
    case Stand::centredOn:
      return out << "is centred on";
    case Stand::onTopRight:
      return out << "sits on the top-right corner of";
  }
  return out;
}

struct Case {
  std::string_view layout;
  std::string_view first;
  Stand stand;
  std::string_view second;
};

constexpr float slack = 0.5;

bool holds(Stand stand, Rect a, Rect b) {
  switch (stand) {
    case Stand::endsBefore:
      return a.maxX() <= b.x + slack;
    case Stand::inside:
      return a.x >= b.x - slack && a.y >= b.y - slack && a.maxX() <= b.maxX() + slack && a.maxY() <= b.maxY() + slack;
    case Stand::topCoveredBy:
      return a.maxY() <= b.maxY() + slack && a.maxY() >= b.y && a.x >= b.x && a.maxX() <= b.maxX();
    case Stand::clearOf:
      return a.intersection(b).size().isEmpty();
    case Stand::centredAcross:
      return std::abs((a.x + a.maxX()) / 2 - (b.x + b.maxX()) / 2) <= slack;
    case Stand::centredOn:
      return holds(Stand::centredAcross, a, b) && std::abs((a.y + a.maxY()) / 2 - (b.y + b.maxY()) / 2) <= slack;
    case Stand::onTopRight:
      return a.x < b.maxX() && a.maxX() > b.maxX() && a.maxY() >= b.maxY() - a.height && a.y <= b.maxY();
  }
  return false;
}

std::string describe(Rect box) {
  std::ostringstream out;
  out << '[' << box.x << ", " << box.y << ", " << box.maxX() << ", " << box.maxY() << ']';
  return out.str();
}

// clang-format off
const std::vector<Case> cases = {
    // Sample names before their progress
    {"achievementWin_achieve_label_ExportJson", "ccui_Label", Stand::endsBefore, "ccui_Label_count"},
    {"aachievementWin_achieve_label_ExportJson", "ccui_Label1_0", Stand::endsBefore, "ccui_Label_count"},
    {"aachievementWin_achieve_label_ExportJson", "ccui_Label_title", Stand::inside, "ccui_hideLayer"},
    // A row of texts in its block
    {"fashionTipsWin_ExportJson", "ccui_choice3", Stand::inside, "ccui_Layer1"},
    {"fashionTipsWin_ExportJson", "ccui_variable_2", Stand::endsBefore, "ccui_choice1"},
    {"fashionTipsWin_ExportJson", "ccui_choice1", Stand::endsBefore, "ccui_choice2"},
    {"fashionTipsWin_ExportJson", "ccui_choice2", Stand::endsBefore, "ccui_choice3"},
    // A stem under the name plate that covers its top
    {"equipCreateWin_synthesis_ExportJson", "ccui_Bg2_0", Stand::topCoveredBy, "ccui_Bg2_0_0"},
    {"equipCreateWin_synthesis_tunshi_ExportJson", "ccui_Bg2_0", Stand::topCoveredBy, "ccui_Bg2_0_0"},
    // A separator between the stage reached and the next stage
    {"gemWin_streng_gongming_ExportJson", "ccui_Image_8_0", Stand::clearOf, "ccui_Image_8_1"},
    {"gemWin_streng_gongming_ExportJson", "ccui_Image_8_0", Stand::clearOf, "ccui_downLabel"},
    {"gemWin_gongming_ExportJson", "ccui_Image_8_0", Stand::clearOf, "ccui_Image_8_1"},
    {"gemWin_gongming_ExportJson", "ccui_Image_8_0", Stand::clearOf, "ccui_downLabel"},
    // Centred where they must be
    {"WingWin_win2_ExportJson", "ccui_cost", Stand::centredAcross, "ccui_Image100_0"},
    {"equipCreateWin_synthesis_ExportJson", "ccui_Layer1", Stand::centredOn, "ccui_root"},
    {"equipCreateWin_synthesis_ExportJson", "ccui_Label_item4", Stand::centredOn, "ccui_Bg2_0_0"},
    // Stand-in pictures against what they frame
    {"comeBackWin_ExportJson", "ccui_close", Stand::onTopRight, "ccui_bg"},
    {"comeBackWin_ExportJson", "ccui_Label_12", Stand::inside, "ccui_bg"},
    {"darkMessengerWin_ExportJson", "ccui_Image_6", Stand::clearOf, "ccui_Label_11_0_0_1_2"},
    {"dragonMessengerWin_ExportJson", "ccui_Image_6", Stand::clearOf, "ccui_Label_11_0_0_1_2"},
    {"DamageList_ExportJson", "ccui_retractBtn", Stand::inside, "ccui_bg"},
    {"blackSoulWin_win_ExportJson", "ccui_useLimit1", Stand::inside, "ccui_useBg1"},
    {"dragonSoulWin_win_ExportJson", "ccui_useLimit1", Stand::inside, "ccui_useBg1"},
};
// clang-format on

class Placement : public testing::Test {
 protected:
  viewer::Art art{STAND_IN_ART, [](auto message) { ADD_FAILURE() << message; }};
  viewer::Owner owner{art};

  static std::optional<Rect> boxOf(const ui::ExportJsonLayout& layout, std::string_view member) {
    const engine::Node* widget = layout.find(member);
    if (!widget) return std::nullopt;
    return widget->toAncestor(&layout).bounds(Rect::of(widget->size()));
  }
};

TEST_F(Placement, EachWidgetStandsAsItMustAgainstItsNeighbour) {
  for (const viewer::Timing timing : {viewer::Timing::early, viewer::Timing::late}) {
    for (const Case& test : cases) {
      const catalogue::Entry* entry = catalogue::find(test.layout);
      ASSERT_NE(entry, nullptr) << test.layout;
      const ui::ExportJsonLayout& layout = owner.build(*entry, timing);
      const std::optional<Rect> first = boxOf(layout, test.first);
      const std::optional<Rect> second = boxOf(layout, test.second);
      ASSERT_TRUE(first && second) << test.layout << " lacks " << test.first << " or " << test.second;
      EXPECT_TRUE(holds(test.stand, *first, *second))
          << test.layout << (timing == viewer::Timing::late ? " (late)" : "") << ": " << test.first << ' ' << describe(*first) << ' '
          << test.stand << ' ' << test.second << ' ' << describe(*second);
    }
  }
}

TEST_F(Placement, AnImageWithASetSizeTakesItUnscaled) {
  const catalogue::Entry* entry = catalogue::find("guildWin_recordItem_ExportJson");
  ASSERT_NE(entry, nullptr);
  for (const viewer::Timing timing : {viewer::Timing::early, viewer::Timing::late}) {
    const auto* background = owner.build(*entry, timing).find<engine::ImageView>("ccui_bg");
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->size(), (engine::Size{696, 44}));
    EXPECT_EQ(background->scale(), (engine::Vec2{1, 1}));
    EXPECT_EQ(background->sizing(), engine::ImageView::Sizing::stretched);
  }
}

}  // namespace
