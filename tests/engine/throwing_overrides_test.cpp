// What the engine's calls that throw nothing reach of an owner's classes: none of the virtuals that an owner may override and throw
// out of. A change within what a scroll view has measured is told up to that view, wherever it comes from, asking no view's size or
// shift and no placer's shift on the way, so that the change is made and nothing throws, and the view has heard of it all the same.

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/button.h"
#include "engine/label.h"
#include "engine/painter.h"
#include "engine/scroll_view.h"
#include "support/engine_test.h"

namespace engine {
namespace {

/// Which of the owner's overrides throws once it is armed.
enum class Armed : std::uint8_t { viewSize, viewShift, placerShift };

/// A scroll view of the owner's, whose size or shift throws once armed.
class OwnersView final : public ScrollView {
 public:
  std::optional<Armed> armed;

  Size size() const override {
    if (armed == Armed::viewSize) throw std::runtime_error("the owner's view has no size now");
    return ScrollView::size();
  }

 protected:
  std::optional<Vec2> scrollShift() const override {
    if (armed == Armed::viewShift) throw std::runtime_error("the owner's view has no shift now");
    return ScrollView::scrollShift();
  }
};

/// A placer of the owner's that does not scroll, and whose shift throws once armed.
class OwnersPlacer final : public ChildPlacer {
 public:
  std::optional<Armed> armed;

  std::optional<Vec2> scrollShift() const override {
    if (armed == Armed::placerShift) throw std::runtime_error("the owner's placer has no shift now");
    return std::nullopt;
  }
};

/// A new node that covers `box` of its parent.
template <class Widget>
Widget* put(Node& parent, Rect box) {
  auto* node = parent.addChild(std::make_unique<Widget>());
  node->setAnchor({0, 0});
  node->setPosition({box.x, box.y});
  node->setSize(box.size());
  return node;
}

/// A view 100 high at the origin, and in it, 200 below what it shows of its content, a row of the owner's placer that holds a nested view
/// with a leaf in it, a leaf of its own and a button with a caption whose picture is still to come: drawn once outside the running scene,
/// so that the view has measured the row.
struct Tree {
  std::unique_ptr<OwnersView> view = std::make_unique<OwnersView>();
  OwnersPlacer* row = nullptr;
  ScrollView* nested = nullptr;
  ColourLayer* nestedLeaf = nullptr;
  ColourLayer* leaf = nullptr;
  Button* button = nullptr;
  Painter painter;

  Tree() {
    view->setAnchor({0, 0});
    view->setSize({100, 100});
    // Which the view's shift asks its size for.
    view->setContentSize({100, 300});
    row = put<OwnersPlacer>(*view, {0, 0, 100, 20});
    nested = put<ScrollView>(*row, {0, 0, 50, 20});
    nestedLeaf = put<ColourLayer>(*nested, {0, 0, 10, 10});
    leaf = put<ColourLayer>(*row, {60, 0, 10, 10});
    leaf->setColour({0, 255, 0});
    button = row->addChild(std::make_unique<Button>());
    button->setPosition({80, 10});
    button->setImages({"late.png", "", ""});
    button->setCaptionText("OK");
    (void)painter.paint(*view);
  }
  void arm(Armed armed) {
    view->armed = armed;
    row->armed = armed;
  }
  void disarm() {
    view->armed.reset();
    row->armed.reset();
  }
  /// Whether the leaf of the row is drawn within the view's clip.
  bool leafShows() {
    bool shows = false;
    support::forEachSeen(painter.paint(*view), [&](const auto& item) {
      if (const auto* quad = std::get_if<Quad>(&item)) shows = shows || quad->colour == leaf->colour();
    });
    return shows;
  }
};

struct Change {
  const char* name;
  std::function<void(Tree&, FrameCache&)> make;
  /// Whether it brings the row's leaf into what the view shows.
  bool showsTheLeaf = false;
};

// Each is told up the tree from where it is made: from the nested view by that view, which hears of it first.
const Change changes[] = {
    {"ALeafOfANestedView",
     [](Tree& tree, FrameCache&) {
       tree.nestedLeaf->setPosition({20, 5});
     }},
    // Into what the view shows.
    {"ALeafOfTheRow",
     [](Tree& tree, FrameCache&) {
       tree.leaf->setPosition({60, 250});
     },
     true},
    {"AFrameThatArrives",
     [](Tree&, FrameCache& frames) {
       frames.add("late.png", support::frameOf({30, 30}));
     }},
    {"ACaptionsText", [](Tree& tree, FrameCache&) { tree.button->setCaptionText("A longer caption"); }},
};

struct Case {
  Armed armed;
  const Change* change;
};

std::string nameOf(const Case& test) {
  const char* const armed[] = {"TheViewsSize", "TheViewsShift", "ThePlacersShift"};
  return std::string(armed[static_cast<int>(test.armed)]) + "Throws_" + test.change->name;
}

void PrintTo(const Case& test, std::ostream* out) { *out << nameOf(test); }

std::vector<Case> cases() {
  std::vector<Case> all;
  for (const Armed armed : {Armed::viewSize, Armed::viewShift, Armed::placerShift})
    for (const Change& change : changes) all.push_back({armed, &change});
  return all;
}

class ThrowingOverrides : public support::EngineTest, public testing::WithParamInterface<Case> {
 protected:
  /// Makes the case's change with the override armed: it exits with 0 where nothing throws.
  void change() {
    Tree tree;
    tree.arm(GetParam().armed);
    try {
      GetParam().change->make(tree, world.frames());
    } catch (const std::exception&) {
      std::exit(1);
    }
    std::exit(0);
  }
};

TEST_P(ThrowingOverrides, AChangeWithinAMeasuredViewAsksNoOverrideAndTheViewHearsOfIt) {
  // In a process of its own, which a broken promise ends.
  EXPECT_EXIT(change(), testing::ExitedWithCode(0), "");
  if (HasFailure()) return;
  Tree tree;
  tree.arm(GetParam().armed);
  EXPECT_NO_THROW(GetParam().change->make(tree, world.frames()));
  tree.disarm();
  // The view measures the row anew: the leaf that came into view is drawn there.
  EXPECT_EQ(tree.leafShows(), GetParam().change->showsTheLeaf);
}

INSTANTIATE_TEST_SUITE_P(Cases, ThrowingOverrides, testing::ValuesIn(cases()), [](const auto& test) { return nameOf(test.param); });

/// A placer of the owner's that clips and scrolls once told to, and says so before it ceases, as a node that scrolls does.
class OwnersClip final : public ChildPlacer {
 public:
  void setScrolls(bool scrolls) {
    if (scrolls_ && !scrolls) drawnChanging("OwnersClip::setScrolls");
    scrolls_ = scrolls;
  }
  std::optional<Vec2> scrollShift() const override { return scrolls_ ? std::optional(Vec2{}) : std::nullopt; }

 private:
  bool scrolls_ = false;
};

// A tree outside the running scene whose views keep the levels that they counted: a row far out of view, a placer that then begins
// or ceases to scroll or a scroll view, and a chain that grows below its child to the bound or a level past it, which is refused as
// a plain walk finds it. The list hears of it past the placer, whether it scrolls or not, and from the nested view.
TEST(ScrollingPlacers, WhatGrowsBelowAPlacerOrANestedViewIsCountedWhetherItScrollsOrNot) {
  support::FakePorts fake;
  Engine world(fake.ports());
  enum class Row : std::uint8_t { beginsToScroll, ceasesToScroll, scrollView };
  for (const Row kind : {Row::beginsToScroll, Row::ceasesToScroll, Row::scrollView}) {
    for (const bool past : {false, true}) {
      const char* const kinds[] = {"begins to scroll", "ceases to scroll", "a scroll view"};
      SCOPED_TRACE(testing::Message() << "the row " << kinds[static_cast<int>(kind)] << (past ? ", past the bound" : ", at it"));
      ListView list;
      list.setSize({100, 100});
      for (int row = 0; row < 50; ++row) list.addChild(std::make_unique<ColourLayer>())->setSize({100, 10});
      OwnersClip* clip = nullptr;
      Node* row = nullptr;
      if (kind == Row::scrollView) {
        row = list.addChild(std::make_unique<ScrollView>());
      } else {
        row = clip = list.addChild(std::make_unique<OwnersClip>());
        clip->setScrolls(kind == Row::ceasesToScroll);
      }
      row->setSize({100, 10});
      Node* deepest = row->addChild(std::make_unique<Panel>());
      deepest->setSize({100, 10});
      Painter painter;
      (void)painter.paint(list);
      if (clip) clip->setScrolls(kind == Row::beginsToScroll);
      (void)painter.paint(list);
      // The list at level 0, the row at 1 and its child at 2.
      for (std::size_t level = 3; level <= Node::maxDepth + (past ? 1 : 0); ++level) deepest = deepest->addChild(std::make_unique<Panel>());
      if (past) {
        EXPECT_THROW((void)painter.paint(list), std::invalid_argument);
      } else {
        EXPECT_NO_THROW((void)painter.paint(list));
      }
    }
  }
}

}  // namespace
}  // namespace engine
