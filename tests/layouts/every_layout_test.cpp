// What holds for every layout there is, with the stand-in art. One test for each feature.

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "catalogue/catalogue.h"
#include "support/allocations.h"
#include "support/engine_test.h"
#include "viewer/dump.h"
#include "viewer/owner.h"

namespace {

using engine::Node;
using testing::IsEmpty;

/// The layout editor's own placeholders, which some layouts still name and no sheet holds.
bool isPlaceholder(std::string_view frame) { return frame.starts_with("GUI/"); }

/// The natural-size frames to which streamed layouts give different sizes for when they bind late. The art can have only one of
/// them, so a picture that binds such a frame late may differ from one that finds it at once.
const std::set<std::string>& framesWithSeveralRecordedSizes() {
  // Building every streamed layout twice is slow, so the set is worked out on the first call and
  // kept for the rest of the run.
  static const std::set<std::string> frames = [] {
    viewer::Art art(STAND_IN_ART);
    viewer::Owner owner(art);
    std::map<std::string, std::set<std::pair<double, double>>> recorded;
    for (const catalogue::Entry& entry : catalogue::all()) {
      const viewer::Json early = viewer::dump(entry, owner.build(entry));
      if (early["form"] != "streamed") continue;
      const viewer::Json late = viewer::dump(entry, owner.build(entry, viewer::Timing::late));
      for (std::size_t index = 0; index < early["widgets"].size(); ++index) {
        const viewer::Json& before = early["widgets"][index];
        const viewer::Json& after = late["widgets"][index];
        if (after["kind"] != "naturalSize" || after["frames"].empty()) continue;
        // The late fit is the scale beyond the layout's own.
        const auto side = [&](std::size_t axis) {
          // Dividing by the early scale leaves only what the late fit added. A frame 40 wide with
          // scale 1.5 late and 0.75 early gives 40 * 1.5 / 0.75 = 80, the width that the layout
          // recorded. Rounding keeps tiny floating-point differences from counting as separate
          // sizes.
          return std::round(after["size"][axis].get<double>() * after["scale"][axis].get<double>() / before["scale"][axis].get<double>());
        };
        recorded[after["frames"][0]].emplace(side(0), side(1));
      }
    }
    std::set<std::string> several;
    for (const auto& [frame, sizes] : recorded) {
      // The sizes are held in a set, so layouts that agree on a size add nothing and only real
      // disagreement gets a frame listed.
      if (sizes.size() > 1) several.insert(frame);
    }
    return several;
  }();
  return frames;
}

bool hasSeveralRecordedSizes(const viewer::Json& widget) {
  // The kind is tested first, so the first frame is looked up for natural-size widgets only.
  return widget["kind"] == "naturalSize" && framesWithSeveralRecordedSizes().contains(widget["frames"][0]);
}

// Going through a set gives each feature once and in sorted order, however many entries share it.
std::vector<std::string_view> features() {
  std::set<std::string_view> names;
  for (const catalogue::Entry& entry : catalogue::all()) names.insert(entry.feature);
  return {names.begin(), names.end()};
}

void expectMembersFollowTheForm(const ui::ExportJsonLayout& layout) {
  const std::vector<Node*> widgets = layout.widgets();
  ASSERT_EQ(layout.children().size(), 1U);
  EXPECT_EQ(layout.size(), widgets.at(0)->size());

  std::map<std::string_view, Node*> lastMade;
  std::map<const Node*, std::map<std::string_view, Node*>> lastMadeUnder;
  for (Node* widget : widgets) {
    // A later widget overwrites an earlier one of the same name. If two panels each hold a
    // "ccui_Image_8", the layout's find must give the one made last, while each panel's
    // subChildren must still give its own.
    lastMade[widget->member().name] = widget;
    lastMadeUnder[widget->parent()][widget->member().name] = widget;
  }
  for (const auto& [name, widget] : lastMade) {
    EXPECT_TRUE(name.starts_with("ccui_")) << name;
    EXPECT_EQ(layout.find(name), widget) << name;
  }
  for (const Node* widget : widgets) {
    SCOPED_TRACE(widget->member().name.view());
    // Indexing adds an empty map for a widget without children, so leaves go through the same
    // checks.
    const auto& children = lastMadeUnder[widget];
    // In a streamed layout even a leaf has its subChildren object; in the other forms only a
    // widget with named children has one.
    EXPECT_EQ(widget->subChildren().exists(), layout.form() == ui::Form::streamed || !children.empty());
    EXPECT_EQ(widget->subChildren().size(), children.size());
    for (const auto& [name, child] : children) EXPECT_EQ(widget->subChildren()[name], child) << name;
    // A panel's own layers lie under its widgets.
    EXPECT_TRUE(std::ranges::is_partitioned(widget->children(), [](const auto& child) { return !child->member().isWidget; }));
  }
}

class EveryLayout : public testing::TestWithParam<std::string_view> {
 protected:
  // Any message from the art fails the running test.
  viewer::Art art{STAND_IN_ART, [](auto message) { ADD_FAILURE() << message; }};
  viewer::Owner owner{art};

  void checkEarly(const catalogue::Entry& entry) {
    const ui::ExportJsonLayout& layout = owner.build(entry);
    expectMembersFollowTheForm(layout);
    // A reporting layout must report exactly once for a build, and any other not at all.
    EXPECT_EQ(owner.reportCount(), dynamic_cast<const ui::ReportingLayout*>(&layout) ? 1 : 0);

    std::vector<std::string_view> missing = layout.unresolvedFrames();
    std::erase_if(missing, isPlaceholder);
    EXPECT_THAT(missing, IsEmpty()) << "the art lacks these frames";

    // The check runs one way: a visible picture or a label with text must lead to drawing, but a
    // layout without either may still draw something.
    const bool showsSomething = std::ranges::any_of(layout.widgets(), [](const Node* widget) {
      const auto* picture = dynamic_cast<const engine::PictureWidget*>(widget);
      const auto* label = dynamic_cast<const engine::Label*>(widget);
      return widget->isShown() && ((picture && picture->hasPicture()) || (label && !label->text().empty()));
    });
    const bool draws = !owner.engine().scene().paint().empty();
    EXPECT_TRUE(draws || !showsSomething);

    // The count is read after the first paint above, so whatever that paint had to allocate is
    // left out. The update by zero time and the second paint must then add nothing.
    const std::size_t allocations = support::allocationCount();
    owner.engine().update(0);
    owner.engine().scene().paint();
    EXPECT_EQ(support::allocationCount(), allocations) << "a frame of an unchanged screen allocates";
  }

  void checkLate(const catalogue::Entry& entry) {
    const viewer::Json early = viewer::dump(entry, owner.build(entry));
    if (early["form"] != "streamed") return;
    const viewer::Json late = viewer::dump(entry, owner.build(entry, viewer::Timing::late));
    // The early build has reported by now too, yet one report is expected, so the count must cover
    // the latest build alone.
    EXPECT_EQ(owner.reportCount(), early["reports"] ? 1 : 0);

    // Widgets are paired by position, which relies on both builds making the same widgets in the
    // same order.
    for (std::size_t index = 0; index < early["widgets"].size(); ++index) {
      const viewer::Json& expected = early["widgets"][index];
      const viewer::Json& found = late["widgets"][index];
      // Sizes must agree exactly even for the frames skipped below; only the box, which the late
      // fit can change, gets a tolerance of one point.
      EXPECT_EQ(found["size"], expected["size"]) << expected["name"];
      if (hasSeveralRecordedSizes(expected)) continue;
      for (std::size_t side = 0; side < 4; ++side) {
        EXPECT_NEAR(found["box"][side].get<double>(), expected["box"][side].get<double>(), 1)
            << expected["name"] << ' ' << expected.value("frames", viewer::Json());
      }
    }
  }

  /// With only the common sheet and those that it asks for itself, a streamed layout has all its pictures.
  void checkOwnSheets(const catalogue::Entry& entry) {
    // A separate engine starts without the sheets loaded for the owner's engine, which could
    // otherwise hide one that the layout fails to ask for.
    engine::Engine bare(art.ports());
    bare.loadSheet("commonUI0");
    const auto* layout = bare.scene().addChild(entry.make({}));
    if (layout->form() != ui::Form::streamed) return;
    // Unresolved frames are read only after an update, once the layout has been through a frame.
    bare.update(0);
    std::vector<std::string_view> missing = layout->unresolvedFrames();
    std::erase_if(missing, isPlaceholder);
    EXPECT_THAT(missing, IsEmpty()) << "none of its sheets holds these frames";
  }
};

TEST_P(EveryLayout, FollowsItsFormAndFindsItsArtEarlyOrLate) {
  for (const catalogue::Entry& entry : catalogue::all()) {
    if (entry.feature != GetParam()) continue;
    SCOPED_TRACE(entry.name);
    checkEarly(entry);
    checkLate(entry);
    checkOwnSheets(entry);
  }
}

// The feature doubles as the test's name, which GoogleTest requires to be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Feature, EveryLayout, testing::ValuesIn(features()), [](const auto& test) { return std::string(test.param); });

}  // namespace
