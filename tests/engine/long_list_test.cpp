// Long lists and scroll views draw and touch the rows that show, whatever their owner did to the rows. Each case is held against
// every row's own box.

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/label.h"
#include "engine/scroll_view.h"
#include "support/engine_test.h"

namespace engine {
namespace {

constexpr int rowCount = 1000;

class LongLists;

/// A node whose `childAdded` draws the scene, which measures the row that holds it, and then refuses the child.
struct DrawsAndRefuses final : Node {
  Scene* drawn = nullptr;
  void childAdded(Node& /*child*/) override {
    drawn->paint();
    throw std::runtime_error("refused");
  }
};

struct Case {
  const char* name;
  /// Makes a holder of rows in the scene and does to it what an owner might.
  void (*build)(LongLists&);
  /// Whether the rows are still where the list would arrange them.
  bool arranged = false;
};

void PrintTo(const Case& test, std::ostream* out) { *out << test.name; }

class LongLists : public support::EngineTest, public testing::WithParamInterface<Case> {
 public:
  using EngineTest::put;
  using EngineTest::scene;

  /// A list of 100 by 100 at (0, 200) in `parent`, filled with rows of `rowSize`; the row numbered `label` is a label.
  ListView* list(Node& parent, Size rowSize = {100, 10}, int label = -1) {
    list_ = put<ListView>(parent, {0, 200, 100, 100});
    for (int row = 0; row < rowCount; ++row) {
      if (row == label) {
        labelRow(*list_);
      } else {
        this->row(*list_, Rect::of(rowSize));
      }
    }
    return list_;
  }
  ListView* list() { return list(scene); }
  /// Scrolls the list and draws it, as the player sees it before the owner changes it.
  ListView* shownList(float scrolled) {
    ListView* made = list();
    made->scrollTo(scrolled);
    scene.paint();
    return made;
  }

  /// A row that tells its number, which is also its colour, when it is tapped.
  Node* row(Node& holder, Rect box) {
    auto* made = put<ColourLayer>(holder, box);
    const auto number = static_cast<int>(rows_.size());
    made->setTag(number);
    made->setColour({static_cast<std::uint8_t>(number % 256), static_cast<std::uint8_t>(number / 256), 0});
    made->onTap([this, number] { tapped_ = number; });
    rows_.push_back(made);
    return made;
  }
  /// A row that shows its number.
  Label* labelRow(Node& holder) {
    const auto number = static_cast<int>(rows_.size());
    auto* made = holder.addChild(std::make_unique<Label>(Literal(""), 10));
    made->setText(std::to_string(number));
    made->setTag(number);
    made->onTap([this, number] { tapped_ = number; });
    rows_.push_back(made);
    return made;
  }
  Node& rowNumbered(int number) { return *rows_.at(static_cast<std::size_t>(number)); }
  std::unique_ptr<Node> takeOut(int number) {
    std::unique_ptr<Node> taken = rowNumbered(number).removeFromParent();
    rows_[static_cast<std::size_t>(number)] = nullptr;
    return taken;
  }

  /// The numbers of the rows drawn where they show, back to front.
  std::vector<int> drawnRows() {
    std::vector<int> numbers;
    support::forEachSeen(scene.paint(), [&numbers](const DrawList::value_type& item) {
      if (const auto* quad = std::get_if<Quad>(&item)) numbers.push_back(quad->colour.r + 256 * quad->colour.g);
      if (const auto* run = std::get_if<TextRun>(&item)) numbers.push_back(std::stoi(std::string(run->text)));
    });
    return numbers;
  }
  /// The number of the row that a tap reaches, or -1.
  int tappedRow(Vec2 point) {
    tapped_ = -1;
    tap(point);
    return tapped_;
  }

  /// The rows that are shown and meet the clips of the scroll views above them, in the order of drawing: by rising z among siblings,
  /// and a parent before its children.
  std::vector<const Node*> rowsThatShow() const {
    std::vector<const Node*> showing;
    collectRows(scene, showing);
    return showing;
  }
  static std::vector<int> numbers(const std::vector<const Node*>& rows) {
    std::vector<int> numbers;
    for (const Node* row : rows) numbers.push_back(row->tag());
    return numbers;
  }
  /// The frontmost of the rows under the point, or -1.
  static int frontmostAt(const std::vector<const Node*>& rows, Vec2 point) {
    const auto front = std::ranges::find_if(rows.rbegin(), rows.rend(), [point](const Node* row) { return row->isHitAt(point); });
    return front == rows.rend() ? -1 : (*front)->tag();
  }

  std::vector<Rect> rowBoxes() const {
    std::vector<Rect> boxes;
    for (const Node* row : rows_) {
      if (row) boxes.push_back(row->boundingBox());
    }
    return boxes;
  }
  ListView* madeList() const { return list_; }

 private:
  /// A node shows where its own box meets the clips above it, wherever its parent lies.
  static void collectRows(const Node& node, std::vector<const Node*>& showing) {
    if (!node.isVisible()) return;
    const bool meetsClip = !sceneBox(node).intersection(clipAbove(node)).size().isEmpty();
    const bool row = dynamic_cast<const ColourLayer*>(&node) || dynamic_cast<const Label*>(&node);
    if (row && meetsClip) showing.push_back(&node);
    std::vector<const Node*> children;
    for (const auto& child : node.children()) children.push_back(child.get());
    std::ranges::stable_sort(children, {}, &Node::z);
    for (const Node* child : children) collectRows(*child, showing);
  }
  static Rect sceneBox(const Node& node) { return node.toAncestor().bounds(Rect::of(node.size())); }
  static Rect clipAbove(const Node& node) {
    Rect clip{-1e9, -1e9, 2e9, 2e9};
    for (const Node* above = node.parent(); above; above = above->parent()) {
      if (dynamic_cast<const ScrollView*>(above)) clip = clip.intersection(sceneBox(*above));
    }
    return clip;
  }

  ListView* list_ = nullptr;
  std::vector<Node*> rows_;
  int tapped_ = -1;
};

TEST_P(LongLists, DrawAndTouchTheRowsThatShow) {
  GetParam().build(*this);
  runFrame();
  const std::vector<const Node*> showing = rowsThatShow();
  EXPECT_EQ(drawnRows(), numbers(showing));
  EXPECT_FALSE(showing.empty());

  // Inside the rows, and on their edges and the list's, which are on whole points.
  for (float y = 90; y < 320; y += 0.5f) {
    for (const float x : {-0.5f, 0.f, 0.5f, 25.f, 49.5f, 50.f, 99.5f, 100.f}) {
      const Vec2 point{x, y};
      ASSERT_EQ(tappedRow(point), frontmostAt(showing, point)) << "at " << testing::PrintToString(point);
    }
  }

  if (GetParam().arranged) {
    const std::vector<Rect> placed = rowBoxes();
    madeList()->arrange();
    EXPECT_EQ(rowBoxes(), placed);
  }
}

/// Rows 20,000 points long, each with a part that stands 200 points above it and one 200 points below, scrolled so that of the row of
/// that number only the part above, or the part below, reaches into view, by 5 points: where a row lies runs to tens of millions of
/// points, whose floats are 2 points apart, and the row itself lies 105 points out of view.
void aFarRowsPartInView(LongLists& test, int number, bool above) {
  ListView* list = test.list(test.scene, {100, 20'000});
  for (int row = 0; row < rowCount; ++row) {
    Node& holder = test.rowNumbered(row);
    test.row(holder, {0, 20'200, 50, 10});
    test.row(holder, {50, -210, 50, 10});
  }
  list->scrollTo(above ? 20'000.f * static_cast<float>(number) - 205 : 20'000.f * static_cast<float>(number + 1) + 105);
}

/// A row that waits to move is where its owner reads it and puts it, and leaves from there.
void moveARowThatWaitsToMove(LongLists& test) {
  test.shownList(5000);
  Node& kept = test.rowNumbered(600);
  const Vec2 before = kept.position();
  test.takeOut(100);
  EXPECT_EQ(kept.position(), (before + Vec2{0, 10}));
  EXPECT_EQ(kept.boundingBox().y, before.y + 10);

  Node& moved = test.rowNumbered(505);
  const Vec2 wanted = test.rowNumbered(503).position() + Vec2{30, 5};
  moved.setPosition(wanted);
  EXPECT_EQ(moved.position(), wanted);
  moved.setZ(1);

  const Vec2 there = test.rowNumbered(700).position();
  test.takeOut(400);
  const std::unique_ptr<Node> left = test.takeOut(700);
  EXPECT_EQ(left->position(), (there + Vec2{0, 10}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LongLists,
    testing::Values(Case{"AtTheTop", [](LongLists& test) { test.list(); }, true},
                    Case{"ScrolledToTheMiddle", [](LongLists& test) { test.list()->scrollTo(5000); }, true},
                    // The first and last rows show a quarter of a point.
                    Case{"RowsCutByBothEdges", [](LongLists& test) { test.list()->scrollTo(5009.75); }, true},
                    Case{"AtTheEnd", [](LongLists& test) { test.list()->scrollTo(1e9); }, true},
                    Case{"ScrolledAndScaled",
                         [](LongLists& test) {
                           ListView* list = test.list();
                           list->setScale({1, 0.5});
                           list->scrollTo(1234);
                         },
                         true},
                    Case{"RowsTakenOutOfTheMiddleAndAboveAndAdded",
                         [](LongLists& test) {
                           ListView* list = test.shownList(5000);
                           test.takeOut(504);
                           test.takeOut(10);
                           test.takeOut(505);
                           test.row(*list, {0, 0, 100, 20});
                           test.takeOut(999);
                         },
                         true},
                    // Past the number of rows added that the list keeps count of before it puts all rows in their places, and
                    // stopping before the rows that were then waiting to move have all come round again.
                    Case{"TheMiddleRowMovedToTheEndAgainAndAgain",
                         [](LongLists& test) {
                           ListView* list = test.shownList(5000);
                           for (int round = 0; round < 3 * rowCount + 200; ++round)
                             list->addChild(list->children()[500]->removeFromParent());
                         },
                         true},
                    // New rows may take the numbers of those that left the end of the list, while the rows before wait to move.
                    Case{"TheLastRowsTakenOutAndOthersAdded",
                         [](LongLists& test) {
                           ListView* list = test.shownList(5000);
                           test.takeOut(300);
                           test.takeOut(999);
                           test.takeOut(998);
                           test.row(*list, {0, 0, 100, 30});
                           test.row(*list, {0, 0, 100, 10});
                           test.takeOut(200);
                         },
                         true},
                    Case{"RowsTakenOutThenTheListTurnedHorizontal",
                         [](LongLists& test) {
                           ListView* list = test.list(test.scene, {10, 100});
                           test.takeOut(10);
                           test.takeOut(20);
                           list->setDirection(ScrollView::Direction::horizontal);
                           list->scrollTo(4995);
                           test.takeOut(30);
                         },
                         true},
                    Case{"ARowMovedByItsOwnerWhileItWaitsToMove", moveARowThatWaitsToMove},
                    Case{"APartAboveAFarRowATenthOfTheWayDown", [](LongLists& test) { aFarRowsPartInView(test, 100, true); }, true},
                    Case{"APartBelowAFarRowHalfWayDown", [](LongLists& test) { aFarRowsPartInView(test, 500, false); }, true},
                    Case{"APartAboveAFarRowNineTenthsOfTheWayDown", [](LongLists& test) { aFarRowsPartInView(test, 900, true); }, true},
                    Case{"APartBelowAFarRowNineTenthsOfTheWayDown", [](LongLists& test) { aFarRowsPartInView(test, 900, false); }, true},
                    Case{"ARowHiddenAndARowRaisedOverItsNeighbour",
                         [](LongLists& test) {
                           test.shownList(5000);
                           test.rowNumbered(502).setVisible(false);
                           Node& raised = test.rowNumbered(503);
                           raised.setZ(1);
                           raised.setPosition(raised.position() - Vec2{0, 5});
                         }},
                    Case{"ARowMovedIntoViewByItsOwner",
                         [](LongLists& test) {
                           test.shownList(5000);
                           Node& moved = test.rowNumbered(10);
                           moved.setPosition(test.rowNumbered(505).position() + Vec2{30, 5});
                           moved.setZ(1);
                         }},
                    Case{"ARowResizedByItsOwner",
                         [](LongLists& test) {
                           test.shownList(5000);
                           test.rowNumbered(990).setSize({30, 9960});
                           test.rowNumbered(506).setSize({100, 25});
                         }},
                    Case{"ARowResizedByItsOwnerThenTakenOut",
                         [](LongLists& test) {
                           test.shownList(5000);
                           test.rowNumbered(502).setSize({100, 25});
                           test.takeOut(502);
                         },
                         true},
                    // Taking a row out arranges all rows anew once the owner has changed one.
                    Case{"ARowTakenOutAfterItsOwnerResizedAnother",
                         [](LongLists& test) {
                           test.shownList(5000);
                           test.rowNumbered(502).setSize({100, 25});
                           test.takeOut(501);
                         },
                         true},
                    Case{"ALabelRowThatGrows",
                         [](LongLists& test) {
                           ListView* list = test.list(test.scene, {100, 10}, 10);
                           list->scrollTo(5000);
                           test.scene.paint();
                           dynamic_cast<Label&>(test.rowNumbered(10)).setFontSize(9900);
                         }},
                    // A part of a row that lies in view is drawn and takes touches, while the row itself is out of view.
                    Case{"APartOfARowOutOfView",
                         [](LongLists& test) {
                           test.shownList(5000);
                           Node& above = test.rowNumbered(400);
                           above.setZ(1);
                           test.row(above, {0, -1040, 50, 10});
                         }},
                    // Drawn where it was, inside its row, then moved into view; and a part added to it in view after another frame.
                    Case{"APartOfAPartOfARowMovedIntoView",
                         [](LongLists& test) {
                           test.shownList(5000);
                           Node& above = test.rowNumbered(400);
                           Node* part = test.put(above, {0, 0, 50, 10});
                           Node* inner = test.row(*part, {0, 0, 50, 10});
                           test.scene.paint();
                           inner->setPosition({0, -1040});
                           test.scene.paint();
                           test.row(*part, {50, -1030, 50, 10});
                         }},
                    // Parts that stand far from their rows and show 2 points of themselves at the view's edges, before the first
                    // frame, each the farthest above or below: anchored and scaled, and turned half round.
                    Case{"PartsOfFarRowsThatJustReachIntoView",
                         [](LongLists& test) {
                           test.list()->scrollTo(5000);
                           Node* scaled = test.put(test.rowNumbered(600), {0, 400, 50, 10});
                           scaled->setAnchor({0.5f, 0.25f});
                           scaled->setScale({1, 2});
                           test.row(*scaled, {0, 248.5f, 50, 10});
                           Node* turned = test.put(test.rowNumbered(400), {60, -500, 50, 10});
                           turned->setRotation(180);
                           test.row(*turned, {0, 482, 50, 10});
                         }},
                    // The same of a label, and of a part turned a quarter.
                    Case{"ALabelAndATurnedPartOfFarRowsThatJustReachIntoView",
                         [](LongLists& test) {
                           test.list()->scrollTo(5000);
                           test.labelRow(test.rowNumbered(390))->setPosition({25, -1087});
                           Node* quarter = test.put(test.rowNumbered(620), {50, 1112, 50, 10});
                           quarter->setRotation(90);
                           test.row(*quarter, {0, 0, 10, 10});
                         }},
                    // A part that holds more children than lie in one array, the last of which shows in view.
                    Case{"APartWithManyChildrenOfAFarRow",
                         [](LongLists& test) {
                           test.list()->scrollTo(5000);
                           Node* part = test.put(test.rowNumbered(400), {0, 0, 50, 10});
                           for (int child = 0; child < 300; ++child) test.put(*part, {0, 0, 5, 5});
                           test.row(*part, {0, -1040, 50, 10});
                         }},
                    // A part that a row's hook refused after the row was measured, and its part in view, which the list measures as
                    // a row of its own.
                    Case{"APartRefusedWithinAMeasuredRowThenARow",
                         [](LongLists& test) {
                           test.shownList(5000);
                           auto* refusing = test.put<DrawsAndRefuses>(test.rowNumbered(502), {0, -4900, 50, 10});
                           refusing->drawn = &test.scene;
                           auto part = std::make_unique<Panel>();
                           part->setSize({100, 10});
                           test.row(*part, {0, 4950, 50, 10});
                           EXPECT_THROW(refusing->addChild(std::move(part)), std::runtime_error);
                           test.madeList()->addChild(std::move(part));
                         }},
                    Case{"ARowWithoutASize",
                         [](LongLists& test) {
                           test.shownList(5000);
                           Node& empty = test.rowNumbered(300);
                           empty.setSize({});
                           test.row(empty, {50, -2040, 50, 10});
                         }},
                    Case{"NestedInAScrolledView",
                         [](LongLists& test) {
                           auto* outer = test.put<ScrollView>(test.scene, {0, 230, 100, 60});
                           outer->setContentSize({100, 400});
                           outer->scrollTo(100);
                           test.list(*outer)->scrollTo(3003);
                         },
                         true},
                    Case{"TurnedAQuarter",
                         [](LongLists& test) {
                           ListView* list = test.list();
                           list->setRotation(90);
                           list->scrollTo(5000);
                         },
                         true},
                    Case{"Horizontal",
                         [](LongLists& test) {
                           ListView* list = test.list(test.scene, {10, 100});
                           list->setDirection(ScrollView::Direction::horizontal);
                           list->scrollTo(4995);
                           test.scene.paint();
                           test.takeOut(500);
                         },
                         true},
                    Case{"AGridFilledRowByRowInAScrollView",
                         [](LongLists& test) {
                           auto* view = test.put<ScrollView>(test.scene, {0, 200, 100, 100});
                           view->setContentSize({100, rowCount * 10 / 4});
                           for (int cell = 0; cell < rowCount; ++cell) {
                             test.row(*view, {0, 0, 25, 10})
                                 ->setPosition({25.f * static_cast<float>(cell % 4), 2490.f - 10.f * static_cast<float>(cell / 4)});
                           }
                           view->scrollTo(1207);
                           test.scene.paint();
                           test.rowNumbered(400).setVisible(false);
                           test.takeOut(481);
                         }},
                    // After a paint has found the cells in order, one added out of it is drawn.
                    Case{"ACellAddedOutOfOrderAfterAPaint",
                         [](LongLists& test) {
                           auto* view = test.put<ScrollView>(test.scene, {0, 200, 100, 100});
                           view->setContentSize({100, rowCount * 10});
                           for (int cell = 0; cell < rowCount; ++cell)
                             test.row(*view, {0, 9990.f - 10.f * static_cast<float>(cell), 100, 10});
                           view->scrollTo(4321);
                           test.scene.paint();
                           test.row(*view, {20, 5650, 50, 10});
                           test.row(*view, {0, 0, 100, 10});
                         }},
                    // Numbering the cells anew, as an addition does once most have left, leaves no cell unchecked that its owner
                    // moved out of order.
                    Case{"ACellMovedOutOfOrderAsTheCellsAreNumberedAnew",
                         [](LongLists& test) {
                           auto* view = test.put<ScrollView>(test.scene, {0, 200, 100, 100});
                           view->setContentSize({100, rowCount * 10});
                           for (int cell = 0; cell < rowCount; ++cell)
                             test.row(*view, {0, 9990.f - 10.f * static_cast<float>(cell), 100, 10});
                           view->scrollTo(4321);
                           test.scene.paint();
                           test.rowNumbered(900).setPosition({20, 5650});
                           for (int cell = 0; cell < 600; ++cell) test.takeOut(cell);
                           test.row(*view, {0, 0, 100, 10});
                         }},
                    // More rows changed than the list keeps track of one by one, then one taken out, which places all anew.
                    Case{"ManyRowsResizedThenOneTakenOut",
                         [](LongLists& test) {
                           test.shownList(5000);
                           for (int row = 300; row < 700; row += 2) test.rowNumbered(row).setSize({90, 12});
                           test.scene.paint();
                           test.rowNumbered(501).setSize({100, 6});
                           test.takeOut(501);
                         },
                         true},
                    Case{"CellsPlacedInNoOrder",
                         [](LongLists& test) {
                           auto* view = test.put<ScrollView>(test.scene, {0, 200, 100, 100});
                           view->setContentSize({100, rowCount * 10});
                           for (int cell = 0; cell < rowCount; ++cell) {
                             test.row(*view, {0, static_cast<float>((cell * 7919) % rowCount) * 10, 100, 10});
                           }
                           view->scrollTo(4321);
                         }}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace engine
