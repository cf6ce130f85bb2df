// Pictures whose size only the stand-in art decides, against the widgets they stand beside. A layout places them; the art alone
// can make one run into a text line or a mark, so a frame grown in the art tables is caught here.

#include <optional>
#include <string_view>

#include "catalogue/catalogue.h"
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
// clang-format on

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

INSTANTIATE_TEST_SUITE_P(Timings, StandInClearances, testing::Values(viewer::Timing::early, viewer::Timing::late),
                         [](const auto& test) { return test.param == viewer::Timing::early ? "Early" : "Late"; });

}  // namespace
