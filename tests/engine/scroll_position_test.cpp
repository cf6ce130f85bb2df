// How far a scroll view or a list has scrolled stays within its ends, from 0 to its limit, whatever changes the view's size or its
// content's: the view's own size, the content size given, the rows of a list and their sizes and scales once placed, the direction
// and the alignment; in the scene or on its own.

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scroll_view.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using Direction = ScrollView::Direction;
using ScrollPosition = support::EngineTest;

/// A row of a list, anchored at its lower-left corner.
Node* addRow(ScrollView& list, Size size, Vec2 scale = {1, 1}) {
  auto row = std::make_unique<Panel>();
  row->setAnchor({0, 0});
  row->setSize(size);
  row->setScale(scale);
  return list.addChild(std::move(row));
}

/// A view 100 by 100 scrolled to 400 of a content 500 long, along its direction: a scroll view given that size of content, or a list
/// of five rows 100 long. In the scene, or on its own.
struct Scrolled {
  std::unique_ptr<ScrollView> own;
  ScrollView* view = nullptr;
  /// The rows of a list, in their order.
  std::vector<Node*> rows;

  Scrolled(Scene& scene, bool list, Direction direction, bool inScene) {
    own = list ? std::unique_ptr<ScrollView>(std::make_unique<ListView>()) : std::make_unique<ScrollView>();
    view = own.get();
    view->setAnchor({0, 0});
    view->setSize({100, 100});
    view->setDirection(direction);
    if (list) {
      for (int row = 0; row < 5; ++row) rows.push_back(addRow(*view, {100, 100}));
    } else {
      view->setContentSize(direction == Direction::vertical ? Size{100, 500} : Size{500, 100});
    }
    view->scrollTo(400);
    if (inScene) scene.addChild(std::move(own));
  }
};

// Each change that moves the limit below the position brings the position to the limit, and one that leaves it above leaves the
// position where it was.
TEST_F(ScrollPosition, EveryChangeToTheSizesHoldsThePositionWithinTheEnds) {
  struct Change {
    const char* name;
    bool list;
    std::function<void(Scrolled&)> make;
    float scrolled;
  };
  const auto longer = [](const Scrolled& s) { return s.view->direction() == Direction::vertical ? Size{100, 300} : Size{300, 100}; };
  const Change changes[] = {
      {"TheViewGrown", false, [&](Scrolled& s) { s.view->setSize(longer(s)); }, 200},
      {"TheViewGrownPastTheContent", false,
       [](Scrolled& s) {
         s.view->setSize({900, 900});
       },
       0},
      {"TheViewShrunk", false,
       [](Scrolled& s) {
         s.view->setSize({50, 50});
       },
       400},
      {"TheViewScaled", false,
       [](Scrolled& s) {
         s.view->setScale({3, 3});
       },
       400},
      {"TheContentShortened", false,
       [](Scrolled& s) {
         s.view->setContentSize({350, 350});
       },
       250},
      {"TheContentEmptied", false, [](Scrolled& s) { s.view->setContentSize({}); }, 0},
      {"TheDirectionTurned", false, [](Scrolled& s) { s.view->setDirection(Direction::horizontal); }, 0},
      {"TheListGrown", true, [&](Scrolled& s) { s.view->setSize(longer(s)); }, 200},
      {"TheListGrownAndARowAdded", true,
       [&](Scrolled& s) {
         s.view->setSize(longer(s));
         addRow(*s.view, {100, 50});
       },
       200},
      {"ARowTakenOut", true, [](Scrolled& s) { (void)s.rows[2]->removeFromParent(); }, 300},
      {"EveryRowTakenOut", true, [](Scrolled& s) { s.view->removeAllChildren(); }, 0},
      {"ARowShrunkAndArranged", true,
       [](Scrolled& s) {
         s.rows[0]->setSize({50, 50});
         static_cast<ListView*>(s.view)->arrange();
       },
       350},
      {"ARowScaledDownAndArranged", true,
       [](Scrolled& s) {
         s.rows[4]->setScale({0.5, 0.5});
         static_cast<ListView*>(s.view)->arrange();
       },
       350},
      // The rows stand as they were placed until the next placing, and so does the content's length.
      {"ARowShrunkAlone", true,
       [](Scrolled& s) {
         s.rows[0]->setSize({50, 50});
       },
       400},
      {"AnotherAlignment", true,
       [](Scrolled& s) {
         s.rows[1]->setSize({20, 20});
         static_cast<ListView*>(s.view)->setAlignment(ListView::Alignment::centre);
       },
       320},
  };
  for (const Change& change : changes) {
    for (const Direction direction : {Direction::vertical, Direction::horizontal}) {
      for (const bool inScene : {true, false}) {
        SCOPED_TRACE(std::string(change.name) + (direction == Direction::vertical ? ", vertical" : ", horizontal") +
                     (inScene ? ", in the scene" : ", on its own"));
        Scrolled scrolled(scene, change.list, direction, inScene);
        ASSERT_EQ(scrolled.view->scrolled(), 400);
        change.make(scrolled);
        EXPECT_EQ(scrolled.view->scrolled(), change.scrolled);
        EXPECT_LE(scrolled.view->scrolled(), scrolled.view->scrollLimit());
        scene.removeAllChildren();
      }
    }
  }
}

// Grown to 300 high, the view shows the content's last 300 points and nothing past its end: the content's lowest point lies on the
// view's lower edge, and a tap there finds what lies there.
TEST_F(ScrollPosition, AGrownViewShowsNothingPastTheContentsEnd) {
  Scrolled scrolled(scene, false, Direction::vertical, true);
  const Node* lowest = put(*scrolled.view, {0, 0, 100, 10});
  const Node* highest = put(*scrolled.view, {0, 290, 100, 10});
  scrolled.view->setSize({100, 300});
  EXPECT_EQ(lowest->toAncestor()({0, 0}).y, 0);
  EXPECT_TRUE(lowest->isHitAt({50, 1}));
  EXPECT_TRUE(highest->isHitAt({50, 299}));
}

// A drag of a view that does not bounce keeps it within the ends as the view changes meanwhile; one of a view that bounces may pull
// it past an end, from which it springs back within the ends that the view has then.
TEST_F(ScrollPosition, ADragHoldsTheEndsUnlessItPullsPastThem) {
  for (const bool bounces : {false, true}) {
    SCOPED_TRACE(bounces ? "bounces" : "does not bounce");
    Scrolled scrolled(scene, false, Direction::vertical, true);
    ScrollView& view = *scrolled.view;
    view.setBounces(bounces);
    scene.touch({Phase::began, {50, 50}});
    scene.touch({Phase::moved, {50, 90}});
    ASSERT_EQ(view.scrolled(), bounces ? 420 : 400);
    view.setSize({100, 300});
    EXPECT_EQ(view.scrolled(), bounces ? 420 : 200);
    scene.touch({Phase::moved, {50, 80}});
    EXPECT_EQ(view.scrolled(), bounces ? 315 : 200);
    scene.touch({Phase::ended, {50, 80}});
    for (int frame = 0; frame < 120; ++frame) runFrame();
    EXPECT_EQ(view.scrolled(), 200);
    scene.removeAllChildren();
  }
}

// A view that no longer bounces is within its ends at once, pulled past either end by a drag whose finger is still down or springing
// back from there once let go, and stays so through the frames and the drag that follow.
TEST_F(ScrollPosition, AViewThatNoLongerBouncesIsWithinItsEnds) {
  const struct {
    const char* what;
    float from;
    /// The finger's way along the view, up from where it began.
    float way;
    bool letGo;
    float pulled;
    float end;
  } cases[] = {
      {"pulled past its top", 0, -100, false, -50, 0},
      {"pulled past its bottom", 400, 100, false, 450, 400},
      {"springing back to its top", 0, -100, true, -50, 0},
      {"springing back to its bottom", 400, 100, true, 450, 400},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.what);
    Scrolled scrolled(scene, false, Direction::vertical, true);
    ScrollView& view = *scrolled.view;
    view.setBounces(true);
    view.scrollTo(each.from);
    scene.touch({Phase::began, {50, 50}});
    scene.touch({Phase::moved, {50, 50 + each.way}});
    ASSERT_EQ(view.scrolled(), each.pulled);
    if (each.letGo) {
      scene.touch({Phase::ended, {50, 50 + each.way}});
      runFrame();
      ASSERT_NE(view.scrolled(), each.end) << "it springs back over frames";
    }
    view.setBounces(false);
    EXPECT_EQ(view.scrolled(), each.end);
    runFrame();
    EXPECT_EQ(view.scrolled(), each.end);
    if (!each.letGo) {
      scene.touch({Phase::moved, {50, 50 + 2 * each.way}});
      EXPECT_EQ(view.scrolled(), each.end);
      scene.touch({Phase::ended, {50, 50 + 2 * each.way}});
    }
    scene.removeAllChildren();
  }
}

// Random drags, frames, and changes to the bounce, the sizes and the position, in any order: a view that does not bounce is within
// its ends after each, and one that bounces is within them once it has been let go and its frames have run.
TEST_F(ScrollPosition, RandomDragsKeepAViewThatDoesNotBounceWithinItsEnds) {
  std::mt19937 random(89);
  const auto pick = [&random](int most) { return std::uniform_int_distribution<int>(0, most)(random); };
  for (int round = 0; round < 300; ++round) {
    Scrolled scrolled(scene, false, Direction::vertical, true);
    ScrollView& view = *scrolled.view;
    std::string steps;
    bool down = false;
    for (int step = 0; step < 40; ++step) {
      const int kind = pick(6);
      const Vec2 finger{50, static_cast<float>(10 * pick(30) - 100)};
      if (kind == 0) {
        // A drag begins within the view.
        if (down) scene.touch({Phase::ended, finger});
        scene.touch({Phase::began, {50, static_cast<float>(10 * pick(9) + 5)}});
        down = true;
        steps += " down";
      } else if (kind == 1 && down) {
        scene.touch({Phase::moved, finger});
        steps += " move";
      } else if (kind == 2 && down) {
        scene.touch({Phase::ended, finger});
        down = false;
        steps += " up";
      } else if (kind == 3) {
        const bool bounces = pick(1) == 1;
        view.setBounces(bounces);
        steps += bounces ? " bounces" : " stiff";
      } else if (kind == 4) {
        view.setSize({100, static_cast<float>(50 * pick(8) + 50)});
        steps += " size";
      } else if (kind == 5) {
        view.setContentSize({100, static_cast<float>(100 * pick(8))});
        steps += " content";
      } else {
        runFrame();
        steps += " frame";
      }
      if (!view.bounces()) {
        ASSERT_GE(view.scrolled(), 0) << "round " << round << ":" << steps;
        ASSERT_LE(view.scrolled(), view.scrollLimit()) << "round " << round << ":" << steps;
      }
    }
    if (down) scene.touch({Phase::ended, {50, 50}});
    for (int frame = 0; frame < 120; ++frame) runFrame();
    ASSERT_EQ(view.scrolled(), std::clamp(view.scrolled(), 0.f, view.scrollLimit())) << "round " << round << ":" << steps;
    scene.removeAllChildren();
  }
}

/// A view of the owner's whose size throws once armed.
class OwnersView final : public ScrollView {
 public:
  bool armed = false;

  Size size() const override {
    if (armed) throw std::runtime_error("the owner's view has no size now");
    return ScrollView::size();
  }
};

// A size that the view cannot hold its position for, as its owner's `size` throws, is not set: the view is as it was.
TEST_F(ScrollPosition, ASizeThatCannotHoldThePositionIsNotSet) {
  auto* view = put<OwnersView>(scene, {0, 0, 100, 100});
  view->setContentSize({100, 500});
  view->scrollTo(400);
  view->armed = true;
  EXPECT_THROW(view->setSize({100, 300}), std::runtime_error);
  view->armed = false;
  EXPECT_EQ(view->size(), (Size{100, 100}));
  EXPECT_EQ(view->scrolled(), 400);
}

/// What the random test knows of a view: its sizes, the rows of a list with their lengths along each direction as they are now and
/// at their placing, and where it has scrolled to.
struct Model {
  struct Row {
    Node* node;
    Size now;
    Size placed;
  };
  bool list = false;
  bool vertical = true;
  Size size;
  Size content;
  std::vector<Row> rows;
  float scrolled = 0;

  static float along(Size size, bool vertical) { return vertical ? size.height : size.width; }
  float limit() const {
    double length = along(content, vertical);
    if (list) {
      length = 0;
      for (const Row& row : rows) length += along(row.placed, vertical);
    }
    return std::max(0.f, static_cast<float>(length) - along(size, vertical));
  }
  void placeAll() {
    for (Row& row : rows) row.placed = row.now;
  }
  void hold() { scrolled = std::clamp(scrolled, 0.f, limit()); }
};

// Random changes to a scroll view or a list, each followed by where it has scrolled to and its limit, against a model that holds the
// position within the ends after every change of the view's size or its content's.
TEST_F(ScrollPosition, RandomChangesKeepThePositionWithinTheEnds) {
  std::mt19937 random(86);
  const auto pick = [&random](int most) { return std::uniform_int_distribution<int>(0, most)(random); };
  for (int round = 0; round < 300; ++round) {
    Model model;
    model.list = pick(1) == 1;
    const bool inScene = pick(1) == 1;
    std::unique_ptr<ScrollView> own =
        model.list ? std::unique_ptr<ScrollView>(std::make_unique<ListView>()) : std::make_unique<ScrollView>();
    ScrollView& view = *own;
    if (inScene) scene.addChild(std::move(own));
    std::string steps;
    for (int step = 0; step < 40; ++step) {
      const auto length = [&] { return static_cast<float>(10 * pick(40)); };
      const int kind = pick(model.list ? 9 : 5);
      if (kind == 0) {
        model.size = {length(), length()};
        view.setSize(model.size);
        model.hold();
        steps += " size";
      } else if (kind == 1) {
        const float distance = static_cast<float>(20 * pick(40) - 100);
        view.scrollTo(distance);
        model.scrolled = distance;
        model.hold();
        steps += " scroll";
      } else if (kind == 2) {
        model.vertical = !model.vertical;
        view.setDirection(model.vertical ? Direction::vertical : Direction::horizontal);
        model.scrolled = 0;
        model.placeAll();
        steps += " direction";
      } else if (kind == 3) {
        view.setScale({0.5f * static_cast<float>(1 + pick(3)), 1});
        steps += " scale";
      } else if (kind == 4 && !model.list) {
        model.content = {length(), length()};
        view.setContentSize(model.content);
        model.hold();
        steps += " content";
      } else if (kind == 5 || (kind == 4 && model.list)) {
        const Size size{length(), length()};
        const Vec2 scale{0.5f * static_cast<float>(1 + pick(3)), 0.5f * static_cast<float>(1 + pick(3))};
        const Size scaled{size.width * scale.x, size.height * scale.y};
        model.rows.push_back({addRow(view, size, scale), scaled, scaled});
        model.hold();
        steps += " add";
      } else if (model.rows.empty()) {
        steps += " -";
      } else if (kind == 6) {
        const auto place = static_cast<std::size_t>(pick(static_cast<int>(model.rows.size()) - 1));
        (void)model.rows[place].node->removeFromParent();
        model.rows.erase(model.rows.begin() + static_cast<std::ptrdiff_t>(place));
        model.placeAll();
        model.hold();
        steps += " remove";
      } else if (kind == 7) {
        Model::Row& row = model.rows[static_cast<std::size_t>(pick(static_cast<int>(model.rows.size()) - 1))];
        const float factor = 0.5f * static_cast<float>(1 + pick(3));
        row.node->setScale({factor, factor});
        row.now = {row.node->size().width * factor, row.node->size().height * factor};
        steps += " row scale";
      } else if (kind == 8) {
        Model::Row& row = model.rows[static_cast<std::size_t>(pick(static_cast<int>(model.rows.size()) - 1))];
        const Size size{length(), length()};
        const Vec2 scale = row.node->scale();
        row.node->setSize(size);
        row.now = {size.width * scale.x, size.height * scale.y};
        steps += " row size";
      } else {
        static_cast<ListView&>(view).arrange();
        model.placeAll();
        model.hold();
        steps += " arrange";
      }
      ASSERT_EQ(view.scrollLimit(), model.limit()) << "round " << round << ":" << steps;
      ASSERT_EQ(view.scrolled(), model.scrolled) << "round " << round << ":" << steps;
    }
    scene.removeAllChildren();
  }
}

}  // namespace
}  // namespace engine
