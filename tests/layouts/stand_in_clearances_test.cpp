// Pictures whose size or look only the stand-in art decides, against the widgets they stand beside. A layout places them; the art
// alone can make one run into a text line or a mark, leave an ornament off its frame or a row bare, so such a fault in the art
// tables is caught here.

#include <optional>
#include <string_view>
#include <vector>

#include "catalogue/catalogue.h"
#include "engine/painter.h"
#include "platform/sdl/canvas.h"
#include "support/engine_test.h"
#include "viewer/owner.h"

namespace {

using engine::Rect;

struct Clearance {
  std::string_view layout;
  std::string_view picture;
  std::string_view neighbour;
};

// clang-format off
constexpr Clearance clearances[] = {
    // The first-place medal of the cross-server top-up ranking, between the hint line above it and the player's name below.
    {"festivalChargeRankWin_ExportJson", "ccui_Image_5", "ccui_time_0"},
    {"festivalChargeRankWin_ExportJson", "ccui_Image_5", "ccui_name"},
    // The single-image button over its 102 by 102 layer, beside the step mark of the blessing page.
    {"hatWin_win3_ExportJson", "ccui_onceBtn", "ccui_lvPic"},
};

/// A background that the layout stretches over the whole of its box.
struct Fill {
  std::string_view layout;
  std::string_view background;
};

constexpr Fill fills[] = {
    // The rows of the three wars' personal rewards pages; the camp battle's shares its frame with the page's faded picture.
    {"campWin_personalItem_ExportJson", "ccui_bg"},
    {"flagWarWin_personalItem_ExportJson", "ccui_bg"},
    {"huangChengZhanWin_personalItem_ExportJson", "ccui_bg"},
};

enum class Edge { top, bottom };

/// An ornament or a title that lies across an edge of its window's frame.
struct Ornament {
  std::string_view layout;
  std::string_view frame;
  std::string_view ornament;
  Edge edge;
};

constexpr Ornament ornaments[] = {
    // The cart escort's prompt: its title on the top edge, the ornament across the foot.
    {"escortWin_tips_ExportJson", "ccui_Image_2", "ccui_title1", Edge::top},
    {"escortWin_tips_ExportJson", "ccui_Image_2", "ccui_pic2", Edge::bottom},
    // The arena's result: the heading ribbon on the top edge, the ornament across the foot.
    {"arenaWin_balance_ExportJson", "ccui_Image_5", "ccui_Image_23", Edge::top},
    {"arenaWin_balance_ExportJson", "ccui_Image_5", "ccui_pic2", Edge::bottom},
};
// clang-format on

/// Where a widget, drawn alone, hides what lies behind it, a pixel a point over its box in its parent's space.
class Cover {
 public:
  Cover(sdl::Platform& platform, const engine::Node& widget) : box_(widget.boundingBox()) {
    engine::Painter painter;
    const engine::DrawList& list = painter.paint(widget);
    sdl::Canvas onBlack(platform, box_);
    sdl::Canvas onWhite(platform, box_);
    onBlack.draw(list, {0, 0, 0});
    onWhite.draw(list, {255, 255, 255});
    width_ = onBlack.width();
    for (int y = 0; y < onBlack.height(); ++y) {
      for (int x = 0; x < width_; ++x) hidden_.push_back(onBlack.pixel(x, y) == onWhite.pixel(x, y));
    }
  }

  /// Counted from the box's top-left corner.
  bool hides(int x, int y) const { return hidden_.at(static_cast<std::size_t>(y * width_ + x)); }
  int width() const { return width_; }
  int height() const { return static_cast<int>(hidden_.size()) / width_; }
  /// The highest or lowest edge of what it hides; null if it hides nothing.
  std::optional<float> edge(Edge edge) const {
    for (int row = 0; row < height(); ++row) {
      const int y = edge == Edge::top ? row : height() - 1 - row;
      for (int x = 0; x < width_; ++x) {
        if (hides(x, y)) return edge == Edge::top ? box_.maxY() - static_cast<float>(y) : box_.maxY() - static_cast<float>(y + 1);
      }
    }
    return std::nullopt;
  }

 private:
  Rect box_;
  int width_ = 0;
  std::vector<bool> hidden_;
};

class StandInClearances : public testing::TestWithParam<viewer::Timing> {
 protected:
  viewer::Art art{STAND_IN_ART, [](auto message) { ADD_FAILURE() << message; }};
  viewer::Owner owner{art};

  /// The box of a member in its layout's space; null if the layout has no such member.
  static std::optional<Rect> boxOf(const ui::ExportJsonLayout& layout, std::string_view member) {
    const engine::Node* widget = layout.find(member);
    if (!widget) return std::nullopt;
    return widget->toAncestor(&layout).bounds(Rect::of(widget->size()));
  }
};

TEST_P(StandInClearances, APictureSizedByTheArtKeepsClearOfItsNeighbour) {
  for (const Clearance& test : clearances) {
    const catalogue::Entry* entry = catalogue::find(test.layout);
    ASSERT_NE(entry, nullptr) << test.layout;
    const ui::ExportJsonLayout& layout = owner.build(*entry, GetParam());
    const std::optional<Rect> picture = boxOf(layout, test.picture);
    const std::optional<Rect> neighbour = boxOf(layout, test.neighbour);
    ASSERT_TRUE(picture && neighbour) << test.layout << " lacks " << test.picture << " or " << test.neighbour;
    const Rect common = picture->intersection(*neighbour);
    EXPECT_TRUE(common.size().isEmpty()) << test.layout << ' ' << test.picture << " runs " << common.width << 'x' << common.height
                                         << " into " << test.neighbour;
  }
}

TEST_P(StandInClearances, AStretchedBackgroundHidesAllOfItsBox) {
  // Rounded corners may let a little through at the very edge.
  constexpr int edge = 3;
  for (const Fill& test : fills) {
    const catalogue::Entry* entry = catalogue::find(test.layout);
    ASSERT_NE(entry, nullptr) << test.layout;
    const engine::Node* background = owner.build(*entry, GetParam()).find(test.background);
    ASSERT_NE(background, nullptr) << test.layout << " lacks " << test.background;
    const Cover cover(owner.platform(), *background);
    int bare = 0;
    for (int y = edge; y < cover.height() - edge; ++y) {
      for (int x = edge; x < cover.width() - edge; ++x) bare += cover.hides(x, y) ? 0 : 1;
    }
    EXPECT_EQ(bare, 0) << test.layout << ' ' << test.background << " lets the backdrop through";
  }
}

TEST_P(StandInClearances, AnOrnamentLiesAcrossTheEdgeOfItsFrame) {
  for (const Ornament& test : ornaments) {
    const catalogue::Entry* entry = catalogue::find(test.layout);
    ASSERT_NE(entry, nullptr) << test.layout;
    const ui::ExportJsonLayout& layout = owner.build(*entry, GetParam());
    const engine::Node* frame = layout.find(test.frame);
    const std::optional<Rect> ornament = boxOf(layout, test.ornament);
    ASSERT_TRUE(frame && ornament) << test.layout << " lacks " << test.frame << " or " << test.ornament;
    const std::optional<float> edge = Cover(owner.platform(), *frame).edge(test.edge);
    ASSERT_TRUE(edge) << test.layout << ' ' << test.frame << " draws nothing";
    // In the layout's space, as the ornament's box.
    const float drawnEdge = frame->parent()->toAncestor(&layout)({0, *edge}).y;
    EXPECT_TRUE(ornament->y < drawnEdge && drawnEdge < ornament->maxY())
        << test.layout << ' ' << test.ornament << " spans " << ornament->y << " to " << ornament->maxY() << ", and the edge of "
        << test.frame << " is at " << drawnEdge;
  }
}

INSTANTIATE_TEST_SUITE_P(Timings, StandInClearances, testing::Values(viewer::Timing::early, viewer::Timing::late),
                         [](const auto& test) { return test.param == viewer::Timing::early ? "Early" : "Late"; });

}  // namespace
