// Everything that lies in a scroll view's clip is drawn and touched, however far it stands from the child of the view that holds
// it, and after whatever the owner did to that child since the last frame. Each case puts a marked part where it shows while the
// child of the view that holds it does not.

#include <algorithm>
#include <limits>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <utility>

#include "engine/button.h"
#include "engine/label.h"
#include "engine/scroll_view.h"
#include "support/engine_test.h"

namespace engine {
namespace {

constexpr Colour mark{255, 0, 255};
constexpr int rowCount = 100;

/// A placer of the owner's own, which leaves its children where they are.
struct OwnPlacer final : ChildPlacer {};

class Showing;

struct Case {
  const char* name;
  /// Builds, and does what an owner might; the part that must show is a `marked` layer or the label `text`.
  void (*build)(Showing&);
};

void PrintTo(const Case& test, std::ostream* out) { *out << test.name; }

class Showing : public support::EngineTest, public testing::WithParamInterface<Case> {
 public:
  using EngineTest::put;
  using EngineTest::scene;

  /// A screen that holds a list of 100 by 100 at (0, 200), of rows of 100 by 10, scrolled so that rows 50 to 59 show. Row `n` lies
  /// from 10 n to 10 n + 10 below the content's top, so that a point of row 30 at a height `y` of its own shows for y from -290 to
  /// -190, and one of row 70 for y from 110 to 210.
  ListView* list(Size row = {100, 10}, ScrollView::Direction direction = ScrollView::Direction::vertical) {
    screen = put(scene);
    auto* made = put<ListView>(*screen, {0, 200, 100, 100});
    made->setDirection(direction);
    for (int number = 0; number < rowCount; ++number) rows.push_back(put<ColourLayer>(*made, Rect::of(row)));
    made->scrollTo(500);
    return made;
  }
  /// The list with row 60 30 points long across the view's lower edge and row 61 20 points long, 15 points below the view, whose
  /// points show for y from 35 to 135, and the first row holding a part that reaches 20 points up: of the rows out of view, row 61
  /// alone lies near enough to have its reach found of its whole tree, which the view keeps. Row 61's part, 5 points short of the
  /// view, is returned, after a frame.
  ColourLayer* keptRow() {
    ListView* made = list();
    rows[60]->setSize({100, 30});
    rows[61]->setSize({100, 20});
    made->arrange();
    made->scrollTo(515);
    put<ColourLayer>(*rows[0], {0, 10, 10, 20});
    ColourLayer* part = marked(*rows[61], {0, 20, 10, 10});
    EXPECT_FALSE(drawsMark());
    return part;
  }
  /// The part that must show.
  ColourLayer* marked(Node& parent, Rect box) {
    marked_ = put<ColourLayer>(parent, box);
    marked_->setColour(mark);
    return marked_;
  }
  /// A wrapped label whose lines of ten characters of 10 points run on past its box of 100 by 10.
  Label* longLabel(Node& parent, VAlign align) {
    auto* label = parent.addChild(std::make_unique<Label>(Literal(""), 10));
    label->setAnchor({0, 0});
    label->setWrapBox({100, 10});
    text = std::string(300, 'a');
    label->setText(text);
    label->setAlignment(HAlign::left, align);
    return label;
  }

  /// A button of 20 by 10 centred on `centre`, whose caption of four characters is `fontSize` high and four times as wide.
  Button* captioned(Node& parent, Vec2 centre, float fontSize) {
    auto* button = parent.addChild(std::make_unique<Button>());
    button->setButtonSize({20, 10});
    button->setPosition(centre);
    button->setCaption("申请申请", fontSize, {});
    text = "申请申请";
    return button;
  }

  bool drawsMark() {
    for (const auto& item : scene.paint()) {
      if (const auto* quad = std::get_if<Quad>(&item); quad && !quad->frame && quad->colour == mark) return true;
      if (const auto* run = std::get_if<TextRun>(&item); run && !text.empty() && run->text == text) return true;
    }
    return false;
  }
  bool tapsMark() {
    bool tapped = false;
    marked_->onTap([&tapped] { tapped = true; });
    // Where the part meets the clip of the nearest view.
    const Node* view = marked_->parent();
    while (!dynamic_cast<const ScrollView*>(view)) view = view->parent();
    const Rect clip = view->toAncestor().bounds(Rect::of(view->size()));
    const Rect shown = marked_->toAncestor().bounds(Rect::of(marked_->size())).intersection(clip);
    tap({shown.x + shown.width / 2, shown.y + shown.height / 2});
    return tapped;
  }

  Node* screen = nullptr;
  std::vector<ColourLayer*> rows;
  std::string text;

 private:
  ColourLayer* marked_ = nullptr;
};

TEST_P(Showing, WhatLiesInTheClipIsDrawnAndTouched) {
  GetParam().build(*this);
  runFrame();
  EXPECT_TRUE(drawsMark());
  if (text.empty()) {
    EXPECT_TRUE(tapsMark());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Showing,
    testing::Values(Case{"LinesThatRunDownIntoView",
                         [](Showing& test) {
                           test.list();
                           test.longLabel(*test.rows[30], VAlign::top);
                         }},
                    Case{"LinesThatRunUpIntoView",
                         [](Showing& test) {
                           test.list();
                           test.longLabel(*test.rows[70], VAlign::bottom);
                         }},
                    Case{"LinesAlignedIntoViewAfterAFrame",
                         [](Showing& test) {
                           test.list();
                           Label* label = test.longLabel(*test.rows[70], VAlign::top);
                           test.scene.paint();
                           label->setAlignment(HAlign::left, VAlign::bottom);
                         }},
                    Case{"LinesWrappedIntoViewAfterAFrame",
                         [](Showing& test) {
                           test.list();
                           Label* label = test.longLabel(*test.rows[30], VAlign::top);
                           label->setWrapBox({});
                           test.scene.paint();
                           label->setWrapBox({100, 10});
                         }},
                    Case{"LinesThatGrowIntoViewAfterAFrame",
                         [](Showing& test) {
                           test.list();
                           Label* label = test.longLabel(*test.rows[30], VAlign::top);
                           label->setText("a");
                           test.scene.paint();
                           label->setText(test.text);
                         }},
                    // Row 30's points show from -290 to -190, and its button's box lies above that.
                    Case{"ACaptionThatReachesDownIntoView",
                         [](Showing& test) {
                           test.list();
                           test.captioned(*test.rows[30], {50, -150}, 100);
                         }},
                    Case{"ACaptionThatReachesUpIntoView",
                         [](Showing& test) {
                           test.list();
                           test.captioned(*test.rows[70], {50, 80}, 100);
                         }},
                    // Row 20 of a horizontal list scrolled to its start shows from -200 to -100 across: the button lies right of that.
                    Case{"ACaptionThatReachesInFromTheSide",
                         [](Showing& test) {
                           test.list({10, 100}, ScrollView::Direction::horizontal)->scrollTo(0);
                           test.captioned(*test.rows[20], {-60, 50}, 40);
                         }},
                    Case{"ACaptionThatGrowsIntoViewAfterAFrame",
                         [](Showing& test) {
                           test.list();
                           Button* button = test.captioned(*test.rows[30], {50, -175}, 5);
                           test.scene.paint();
                           button->caption()->setFontSize(40);
                         }},
                    Case{"ACaptionGivenALongerTextAfterAFrame",
                         [](Showing& test) {
                           test.list({10, 100}, ScrollView::Direction::horizontal)->scrollTo(0);
                           Button* button = test.captioned(*test.rows[20], {-60, 50}, 40);
                           button->setCaptionText("申");
                           test.scene.paint();
                           button->setCaptionText(test.text);
                         }},
                    // A wrap box of a width alone, right of the view: a character wider than it runs on across to the left, here from
                    // -175 to -85.
                    Case{"ACharacterWiderThanItsWrapBoxThatReachesInFromTheSide",
                         [](Showing& test) {
                           test.list({10, 100}, ScrollView::Direction::horizontal)->scrollTo(0);
                           auto* label = test.rows[20]->addChild(std::make_unique<Label>(Literal("申"), 90));
                           label->setAnchor({0, 0});
                           label->setPosition({-95, 0});
                           label->setWrapBox({10, 0});
                           label->setAlignment(HAlign::right);
                           test.text = "申";
                         }},
                    Case{"ACaptionMovedIntoViewAfterAFrame",
                         [](Showing& test) {
                           test.list();
                           Button* button = test.captioned(*test.rows[30], {50, -170}, 5);
                           test.scene.paint();
                           button->caption()->setPosition({0, -40});
                         }},
                    // A call that the caption refuses on another thread forgets nothing, so that a later change within it is heard.
                    Case{"APictureWithinACaptionMovedIntoViewAfterARefusedCall",
                         [](Showing& test) {
                           test.list();
                           Button* button = test.captioned(*test.rows[30], {50, -170}, 5);
                           ColourLayer* picture = test.marked(*button->caption(), {0, 0, 10, 10});
                           test.scene.paint();
                           bool refused = false;
                           std::thread([&] {
                             try {
                               button->caption()->setPosition({1, 1});
                             } catch (const std::logic_error&) {
                               refused = true;
                             }
                           }).join();
                           EXPECT_TRUE(refused);
                           picture->setPosition({0, -45});
                         }},
                    // The order of the children is the order of both ends of their boxes: a background that spans the content is not in it.
                    Case{"ABackgroundThatSpansTheContent",
                         [](Showing& test) {
                           auto* view = test.put<ScrollView>(test.scene, {0, 200, 100, 100});
                           view->setContentSize({100, 1000});
                           test.marked(*view, {0, 0, 100, 1000});
                           for (int cell = 0; cell < rowCount; ++cell)
                             test.put<ColourLayer>(*view, {0, 10.f * static_cast<float>(cell), 100, 10});
                           view->scrollTo(500);
                         }},
                    Case{"APartFollowedByAnEmptyGroup",
                         [](Showing& test) {
                           test.list();
                           test.marked(*test.rows[30], {0, -250, 50, 10});
                           test.put(*test.put(*test.rows[30]));
                         }},
                    Case{"APartOfARowMovedToAnotherList",
                         [](Showing& test) {
                           test.list();
                           test.marked(*test.rows[30], {0, 250, 50, 10});
                           test.scene.paint();
                           auto* other = test.put<ListView>(test.scene, {200, 200, 100, 100});
                           for (int row = 0; row < 30; ++row) test.put<ColourLayer>(*other, {0, 0, 100, 10});
                           test.scene.paint();
                           // Its last row, from 300 to 310 below the top: its part lies 60 below it.
                           other->addChild(test.rows[30]->removeFromParent());
                         }},
                    Case{"APartAddedWhileTheScreenIsOffTheScene",
                         [](Showing& test) {
                           test.list();
                           test.scene.paint();
                           std::unique_ptr<Node> away = test.screen->removeFromParent();
                           test.marked(*test.rows[30], {0, -250, 50, 10});
                           test.scene.addChild(std::move(away));
                         }},
                    Case{"APartThatGrowsInsideAnOwnPlacer",
                         [](Showing& test) {
                           test.list();
                           auto* placer = test.put<OwnPlacer>(*test.rows[30], {0, 0, 100, 10});
                           ColourLayer* part = test.marked(*placer, {0, -250, 50, 0});
                           test.scene.paint();
                           part->setSize({50, 10});
                         }},
                    // A row measured as it joined the running list, and changed within after.
                    Case{"APartMovedIntoViewWithinARowMeasuredAsItJoined",
                         [](Showing& test) {
                           test.list();
                           Node* group = test.put(*test.rows[30], {0, 0, 100, 10});
                           ColourLayer* part = test.marked(*group, {0, 0, 50, 10});
                           test.scene.paint();
                           part->setPosition({0, -250});
                         }},
                    // Row 70's points show from 110 to 210: the part grows up into view after a change within it.
                    Case{"APartThatGrowsAfterAChangeWithinIt",
                         [](Showing& test) {
                           test.list();
                           ColourLayer* part = test.marked(*test.rows[70], {0, -50, 50, 10});
                           Node* inner = test.put(*part, {0, 0, 10, 10});
                           test.scene.paint();
                           inner->setSize({10, 5});
                           part->setSize({50, 200});
                         }},
                    Case{"APartAddedToAGroupThatHoldsAChange",
                         [](Showing& test) {
                           test.list();
                           Node* group = test.put(*test.rows[30], {0, 0, 100, 10});
                           Node* other = test.put(*group, {0, 0, 50, 10});
                           test.scene.paint();
                           other->setSize({50, 5});
                           test.marked(*group, {0, -250, 50, 10});
                         }},
                    Case{"APartMovedToAnotherRowOfTheList",
                         [](Showing& test) {
                           test.list();
                           Node* group = test.put(*test.rows[30], {0, 0, 100, 10});
                           ColourLayer* part = test.marked(*test.rows[90], {0, -250, 50, 10});
                           test.scene.paint();
                           std::unique_ptr<Node> moved = part->removeFromParent();
                           group->addChild(std::move(moved));
                         }},
                    // The other list's last row, from 290 to 300 below its top, shows for heights of its own from 200 to 300.
                    Case{"APartMovedToAnotherListAfterAChangeWithinIt",
                         [](Showing& test) {
                           test.list();
                           ColourLayer* part = test.marked(*test.rows[30], {0, 100, 50, 150});
                           Node* inner = test.put(*part, {0, 0, 10, 10});
                           auto* other = test.put<ListView>(test.scene, {200, 200, 100, 100});
                           for (int row = 0; row < 30; ++row) test.put<ColourLayer>(*other, {0, 0, 100, 10});
                           test.scene.paint();
                           inner->setSize({10, 5});
                           other->children().back()->addChild(part->removeFromParent());
                         }},
                    // Row 61's reach, found whole and kept, then out of date as its part moves 10 points up.
                    Case{"APartOfARowWhoseReachWasKeptMovedIntoView",
                         [](Showing& test) {
                           ColourLayer* part = test.keptRow();
                           part->setPosition({0, 30});
                         }},
                    // The same, as row 61 itself moves 10 points up when a row above it leaves, which tells the row nothing.
                    Case{"ARowWhoseReachWasKeptMovedIntoViewByARowTakenOutAboveIt",
                         [](Showing& test) {
                           test.keptRow();
                           (void)test.rows[10]->removeFromParent();
                         }},
                    // Row 30, itself a label, whose lines run down into view.
                    Case{"ARowThatIsAWrappedLabel",
                         [](Showing& test) {
                           test.screen = test.put(test.scene);
                           auto* list = test.put<ListView>(*test.screen, {0, 200, 100, 100});
                           for (int row = 0; row < rowCount; ++row) {
                             if (row == 30) {
                               test.longLabel(*list, VAlign::top);
                             } else {
                               test.put<ColourLayer>(*list, {0, 0, 100, 10});
                             }
                           }
                           list->scrollTo(500);
                         }},
                    // Children past the few that a node keeps in one run lie in blocks.
                    Case{"APartOfARowOfManyChildren",
                         [](Showing& test) {
                           test.list();
                           for (int other = 0; other < 300; ++other) test.put(*test.rows[30], {0, 0, 10, 10});
                           test.marked(*test.rows[30], {0, -250, 50, 10});
                         }},
                    // It hangs from -170 down to -210; unscaled, or hung from its foot, it would lie above row 30's points in view.
                    Case{"APartScaledTallAndAnchoredAtItsTop",
                         [](Showing& test) {
                           test.list();
                           ColourLayer* part = test.marked(*test.rows[30], {0, -170, 50, 10});
                           part->setAnchor({0, 1});
                           part->setScale({1, 4});
                         }},
                    Case{"APartOfAGroupScaledTallAndAnchoredAtItsTop",
                         [](Showing& test) {
                           test.list();
                           Node* group = test.put(*test.rows[30], {0, -170, 100, 10});
                           group->setAnchor({0, 1});
                           group->setScale({1, 4});
                           test.marked(*group, {0, 0, 50, 10});
                         }},
                    // Cell 30 lies from 300 to 310 of the content, of which 400 to 500 shows.
                    Case{"APartThatGrowsInAPlainScrollViewAfterAFrame",
                         [](Showing& test) {
                           auto* view = test.put<ScrollView>(test.scene, {0, 200, 100, 100});
                           view->setContentSize({100, 1000});
                           std::vector<ColourLayer*> cells;
                           for (int cell = 0; cell < rowCount; ++cell)
                             cells.push_back(test.put<ColourLayer>(*view, {0, 10.f * static_cast<float>(cell), 100, 10}));
                           view->scrollTo(500);
                           ColourLayer* part = test.marked(*cells[30], {0, 100, 50, 0});
                           test.scene.paint();
                           part->setSize({50, 10});
                         }},
                    // Cells in one line, which rise along it but for cell 45: 500 to 600 of the content shows, and cell 45 lies from 540
                    // to 550, the others right of 1000.
                    Case{"ACellOfAViewTurnedHorizontalAfterAFrame",
                         [](Showing& test) {
                           auto* view = test.put<ScrollView>(test.scene, {0, 200, 100, 100});
                           view->setContentSize({2000, 100});
                           for (int cell = 0; cell < rowCount; ++cell) {
                             const Rect box{cell == 45 ? 540 : 1000 + 10.f * static_cast<float>(cell), 0, 10, 100};
                             if (cell == 45) {
                               test.marked(*view, box);
                             } else {
                               test.put<ColourLayer>(*view, box);
                             }
                           }
                           test.scene.paint();
                           view->setDirection(ScrollView::Direction::horizontal);
                           view->scrollTo(500);
                         }},
                    Case{"APartOfAListTurnedHorizontalAfterAFrame",
                         [](Showing& test) {
                           ListView* list = test.list({10, 100});
                           // At its start, as turning it leaves it, its row 20 shows from -200 to -100 across.
                           test.marked(*test.rows[20], {-150, 0, 10, 100});
                           test.scene.paint();
                           list->setDirection(ScrollView::Direction::horizontal);
                         }},
                    // Row 5 is moved below the view, and a part of it reaches up into the clip.
                    Case{"APartReachingUpIntoAHorizontalView",
                         [](Showing& test) {
                           test.list({10, 100}, ScrollView::Direction::horizontal)->scrollTo(0);
                           test.scene.paint();
                           test.rows[5]->setPosition(test.rows[5]->position() - Vec2{0, 150});
                           test.marked(*test.rows[5], {0, 160, 10, 10});
                         }}),
    [](const auto& test) { return std::string(test.param.name); });

/// A caption that fits its button, which lies out of view, and one change of one of the parts that decide where it is drawn.
struct CaptionChange {
  const char* name;
  void (*change)(Showing&, Button&);
  /// Made before the first frame, if named.
  void (*before)(Button&) = nullptr;
};

/// A list of its own, within another test.
class CaptionChanged : public Showing {
 public:
  using EngineTest::addFrame;

 private:
  void TestBody() override {}
};

class Drawn : public support::EngineTest {};

/// A placer of the owner's own that scrolls, and answers which of its children show from what it knows of them; without an answer
/// it asks its base.
class OwnScroller final : public ChildPlacer {
 public:
  using ChildPlacer::Showing;

  std::optional<Showing> answer;
  /// What the walks asked it last.
  mutable Transform content;
  mutable Rect clip;

 private:
  std::optional<Vec2> scrollShift() const override { return Vec2{0, 5}; }
  Showing childrenWithin(const Transform& mapped, Rect asked) const override {
    content = mapped;
    clip = asked;
    return answer ? *answer : ChildPlacer::childrenWithin(mapped, asked);
  }
};

// What an owner's placer answers decides what of its content is drawn and touched: only the children in its places, and of those
// lying out of view only one whose box, grown by the overhang that it gives, comes into view. Its first child lies above the view
// and holds a part that reaches down into it; its second lies in view.
TEST_F(Drawn, AnOwnersPlacerDecidesWhatOfItsContentShows) {
  constexpr Colour reachingColour{0, 0, 255};
  constexpr Colour inViewColour{0, 255, 0};
  constexpr float far = std::numeric_limits<float>::infinity();
  struct Answer {
    const char* name;
    std::optional<OwnScroller::Showing> answer;
    bool reachingShows;
    bool inViewShows;
  };
  const Answer cases[] = {
      {"the base's answer", std::nullopt, true, true},
      {"no overhang", OwnScroller::Showing{0, 2, {}}, false, true},
      {"an overhang below", OwnScroller::Showing{0, 2, {0, 200, 0, 0}}, true, true},
      {"an overhang below that falls short", OwnScroller::Showing{0, 2, {0, 100, 0, 0}}, false, true},
      {"an overhang on the other sides", OwnScroller::Showing{0, 2, {200, 0, 200, 200}}, false, true},
      {"an overhang everywhere", OwnScroller::Showing{0, 2, {far, far, far, far}}, true, true},
      {"the first child alone", OwnScroller::Showing{0, 1, {0, 200, 0, 0}}, true, false},
      {"the second child alone", OwnScroller::Showing{1, 2, {0, 200, 0, 0}}, false, true},
  };
  for (const Answer& test : cases) {
    SCOPED_TRACE(test.name);
    // Its children's space starts at (10, 25) in the scene, as it scrolls by 5; its view is (10, 20) to (110, 120).
    auto* scroller = put<OwnScroller>(scene, {10, 20, 100, 100});
    scroller->answer = test.answer;
    Node* above = put(*scroller, {0, 200, 100, 10});
    auto* reaching = put<ColourLayer>(*above, {0, -150, 100, 10});
    auto* inView = put<ColourLayer>(*scroller, {0, 0, 100, 10});
    reaching->setColour(reachingColour);
    inView->setColour(inViewColour);
    int reachingTaps = 0;
    int inViewTaps = 0;
    reaching->onTap([&reachingTaps] { ++reachingTaps; });
    inView->onTap([&inViewTaps] { ++inViewTaps; });

    const std::vector<Quad> quads = drawn<Quad>();
    const auto draws = [&quads](Colour colour) {
      return std::ranges::any_of(quads, [colour](const Quad& quad) { return quad.colour == colour; });
    };
    EXPECT_EQ(draws(reachingColour), test.reachingShows);
    EXPECT_EQ(draws(inViewColour), test.inViewShows);
    EXPECT_EQ(scroller->clip, (Rect{10, 20, 100, 100}));
    EXPECT_EQ(scroller->content({0, 0}), (Vec2{10, 25}));
    tap({60, 80});
    tap({60, 30});
    EXPECT_EQ(reachingTaps, test.reachingShows ? 1 : 0);
    EXPECT_EQ(inViewTaps, test.inViewShows ? 1 : 0);
    scene.removeAllChildren();
  }
}

// Row 70's points show for heights of its own from 110 to 210. The button hangs from its top edge at 100: at 200 by 200 its box lies
// below the view, and the caption of 190 by 190 on its centre within it; made smaller, the button's centre rises, and the caption with
// it. Each change is made after a frame, with the caption measured, and again with it known from an equal caption measured before.
TEST_F(Drawn, ACaptionThatFitsAndThenReachesIntoViewIsDrawn) {
  const CaptionChange changes[] = {
      {"the owner's smaller key frame",
       [](Showing&, Button& button) {
         button.setImages({"small.png", "", ""});
       }},
      {"a key frame that came smaller",
       [](Showing& test, Button& button) {
         (void)test;
         Engine::current().frames().add("key.png", support::frameOf({10, 10}));
         EXPECT_TRUE(button.takeFrame());
       }},
      {"a smaller button size",
       [](Showing&, Button& button) {
         button.setButtonSize({10, 10});
       }},
      {"a button size too low alone",
       [](Showing&, Button& button) {
         button.setButtonSize({200, 10});
       }},
      {"a smaller node size",
       [](Showing&, Button& button) {
         static_cast<Node&>(button).setSize({10, 10});
       }},
      {"a larger font size", [](Showing&, Button& button) { button.caption()->setFontSize(400); }},
      {"a longer text", [](Showing&, Button& button) { button.setCaptionText("申申申申申申申申申申申申申申申申申申申申"); },
       [](Button& button) {
         button.caption()->setWrapBox({190, 0});
       }},
      {"the caption moved",
       [](Showing&, Button& button) {
         button.caption()->setPosition({0, 100});
       }},
      {"the caption's anchor",
       [](Showing&, Button& button) {
         button.caption()->setAnchor({0.5, 0});
       }},
      {"the caption scaled",
       [](Showing&, Button& button) {
         button.caption()->setScale({1, 2.2f});
       }},
      // Lines of one character in a box of 10 by 10, which run up from its foot.
      {"a wrap box that the lines run past",
       [](Showing&, Button& button) {
         button.caption()->setWrapBox({10, 10});
         button.caption()->setText("申申申申申申申申申申申申申申申申申申申申申申申申申申");
         button.caption()->setAlignment(HAlign::left, VAlign::bottom);
       },
       [](Button& button) { button.caption()->setFontSize(10); }},
      {"a wrapped caption's alignment", [](Showing&, Button& button) { button.caption()->setAlignment(HAlign::left, VAlign::bottom); },
       [](Button& button) {
         button.caption()->setFontSize(10);
         button.caption()->setWrapBox({10, 10});
         button.caption()->setText("申申申申申申申申申申申申申申申申申申申申申申申申申申");
       }},
      // The caption's lower-left corner lies 95 below the button's centre.
      {"a part added to the caption",
       [](Showing& test, Button& button) {
         test.marked(*button.caption(), {0, 220, 10, 10});
       }},
      {"a part of the caption moved",
       [](Showing&, Button& button) {
         button.caption()->children()[0]->setPosition({0, 220});
       },
       [](Button& button) {
         (void)put<ColourLayer>(*button.caption(), {0, 0, 10, 10});
       }},
  };
  for (const bool knownBefore : {false, true}) {
    for (const CaptionChange& change : changes) {
      SCOPED_TRACE(std::string(change.name) + (knownBefore ? ", known from an equal caption" : ""));
      CaptionChanged test;
      test.addFrame("key.png", {200, 200});
      test.addFrame("small.png", {10, 10});
      test.list();
      const auto make = [&](Node& row) {
        auto* button = row.addChild(std::make_unique<Button>());
        button->setImages({"key.png", "", ""});
        button->setAnchor({0.5, 1});
        button->setPosition({50, 100});
        button->setCaption("申", 190, {});
        if (change.before) change.before(*button);
        return button;
      };
      // Row 90's shows from 310 to 410.
      if (knownBefore) make(*test.rows[90]);
      test.scene.paint();
      Button* button = make(*test.rows[70]);
      test.text = std::string(button->caption()->text());
      EXPECT_FALSE(test.drawsMark());
      change.change(test, *button);
      test.text = std::string(button->caption()->text());
      EXPECT_TRUE(test.drawsMark());
    }
  }
}

// A control's pictures of other states are drawn on its centre at their own size: larger than its box, they show wherever they
// reach into view.
TEST_F(Drawn, PicturesLargerThanTheControlShowWhereTheyReachIntoView) {
  addFrame("small.png", {10, 10});
  addFrame("large.png", {200, 200});
  addFrame("tall.png", {10, 200});
  addFrame("wide.png", {200, 10});
  auto* list = put<ListView>(scene, {0, 200, 100, 100});
  std::vector<Node*> rows;
  for (int row = 0; row < rowCount; ++row) rows.push_back(put(*list, {0, 0, 100, 10}));
  list->scrollTo(500);
  const auto draws = [&](const char* name) { return std::ranges::count(drawnFrames(), frameNamed(name)) > 0; };
  const auto drawsLarge = [&] { return draws("large.png"); };
  {
    // Row 70 shows for heights of its own from 110 to 210: the box lies below that.
    auto* box = rows[70]->addChild(std::make_unique<CheckBox>());
    box->setImages({"small.png", "large.png", ""});
    box->setPosition({50, 100});
    EXPECT_FALSE(drawsLarge());
    box->setSelected(true);
    EXPECT_TRUE(drawsLarge());
    // Each change after a frame, to another mark and to pictures that no longer stretch to the box.
    box->setImages({"small.png", "small.png", ""});
    EXPECT_FALSE(drawsLarge());
    box->setImages({"small.png", "large.png", ""});
    EXPECT_TRUE(drawsLarge());
    box->setNineSlice(true);
    EXPECT_FALSE(drawsLarge());
    box->setNineSlice(false);
    EXPECT_TRUE(drawsLarge());
    // A mark as wide as the box and higher reaches into view as far; one as high and wider reaches across alone.
    box->setImages({"small.png", "tall.png", ""});
    EXPECT_TRUE(draws("tall.png"));
    box->setImages({"small.png", "wide.png", ""});
    EXPECT_FALSE(draws("wide.png"));
    (void)box->removeFromParent();
  }
  // A button alike, without a caption and with one on its centre that fits its box, which changes nothing of where the pictures reach.
  for (const bool captioned : {false, true}) {
    SCOPED_TRACE(captioned ? "captioned" : "without a caption");
    list->scrollTo(500);
    auto* button = rows[55]->addChild(std::make_unique<Button>());
    button->setImages({"small.png", "large.png", ""});
    if (captioned) button->setCaption("OK", 4, {});
    button->setPosition({50, 5});
    const Vec2 centre = button->toAncestor()({5, 5});
    scene.paint();
    scene.touch({Phase::began, centre});
    ASSERT_EQ(button->state(), Control::State::pressed);
    // Row 55 now lies just above the view, and the pressed picture reaches down into it.
    list->scrollTo(560);
    EXPECT_TRUE(drawsLarge());
    scene.touch({Phase::cancelled, centre});
    (void)button->removeFromParent();
  }
}

// A label with a wrap box is as high as the box, whatever height its text has where another label has none: where the box reaches
// into view from a row above it, it shows.
TEST_F(Drawn, AWrappedLabelShowsWhereItsBoxReachesIntoViewWhateverItsTextIsUnwrapped) {
  scene.addChild(std::make_unique<Label>(Literal("wrapped")))->setPosition({500, 500});
  auto* list = put<ListView>(scene, {0, 200, 100, 100});
  std::vector<Node*> rows;
  for (int row = 0; row < rowCount; ++row) rows.push_back(put(*list, {0, 0, 100, 10}));
  list->scrollTo(500);
  const auto runs = [&] { return std::ranges::count_if(drawn<TextRun>(), [](const TextRun& run) { return run.text == "wrapped"; }); };
  // The label without a wrap box, measured and drawn.
  EXPECT_EQ(runs(), 1);
  // Row 40 shows for heights of its own from -190 to -90: the box, 100 high on its centre, reaches 5 into them.
  auto* label = rows[40]->addChild(std::make_unique<Label>(Literal("wrapped")));
  label->setWrapBox({100, 100});
  label->setPosition({50, -45});
  EXPECT_EQ(runs(), 2);
  label->setPosition({50, -35});
  EXPECT_EQ(runs(), 1);
}

// A check box that is itself a row of a list, which the list places, shows its mark where that reaches into view after a change of
// its pictures that leaves its box as it was. Row 70 lies from 700 to 710 below the list's top, and the rows from 500 to 600 show.
TEST_F(Drawn, AMarkThatComesToReachIntoViewWithoutAChangeOfTheBoxShows) {
  addFrame("small.png", {10, 10});
  addFrame("huge.png", {260, 260});
  struct Change {
    const char* name;
    CheckBoxImages before;
    bool nineSliceBefore;
    void (*change)(CheckBox&);
  };
  const Change changes[] = {
      {"a larger mark",
       {"small.png", "small.png", ""},
       false,
       [](CheckBox& box) {
         box.setImages({"small.png", "huge.png", ""});
       }},
      {"no longer a nine-slice", {"small.png", "huge.png", ""}, true, [](CheckBox& box) { box.setNineSlice(false); }},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.name);
    auto* list = put<ListView>(scene, {0, 200, 100, 100});
    CheckBox* box = nullptr;
    for (int row = 0; row < rowCount; ++row) {
      if (row != 70) {
        put<ColourLayer>(*list, {0, 0, 100, 10});
        continue;
      }
      auto made = std::make_unique<CheckBox>();
      made->setImages(change.before);
      made->setNineSlice(change.nineSliceBefore);
      made->setSelected(true);
      box = list->addChild(std::move(made));
    }
    list->scrollTo(500);
    const auto drawsHuge = [&] { return std::ranges::count(drawnFrames(), frameNamed("huge.png")) > 0; };
    EXPECT_FALSE(drawsHuge());
    change.change(*box);
    EXPECT_TRUE(drawsHuge());
    scene.removeAllChildren();
  }
}

/// An engine of its own, within another test.
class Replacing : public support::EngineTest {
 public:
  using EngineTest::addFrame;
  using EngineTest::drawnFrames;
  using EngineTest::frameNamed;
  using EngineTest::scene;
  using EngineTest::world;

 private:
  void TestBody() override {}
};

// A picture that a control already shows, put in the cache anew at another size by the owner or by a sheet that arrives, shows where
// it now reaches into view, though the control heard nothing of it. Row 55 lies from 550 to 560 below the list's top, above the rows
// from 600 to 700 that show once the control is in its state; the control's box of 10 by 10 covers the row.
TEST_F(Drawn, APictureReplacedInTheCacheAtAnotherSizeShowsWhereItReachesIntoView) {
  struct Replaced {
    const char* name;
    bool checkBox;
    /// The key frame, the pressed picture or mark, and the disabled one.
    std::array<const char*, 3> images;
    /// Puts the control in the state that shows the picture, while it lies in view.
    void (*state)(Replacing&, Control&);
    const char* replaced;
    /// Whether the larger picture comes in a sheet, rather than from the owner.
    bool bySheet = false;
  };
  const auto press = [](Replacing& test, Control& control) { test.scene.touch({Phase::began, control.toAncestor()({5, 5})}); };
  const auto disable = [](Replacing&, Control& control) { control.setEnabled(false); };
  const auto select = [](Replacing&, Control& control) { static_cast<CheckBox&>(control).setSelected(true); };
  const auto selectDisabled = [](Replacing&, Control& control) {
    static_cast<CheckBox&>(control).setSelected(true);
    control.setEnabled(false);
  };
  const auto leave = [](Replacing&, Control&) {};
  const Replaced cases[] = {
      {"a pressed picture", false, {"key.png", "other.png", ""}, press, "other.png"},
      {"a pressed picture in a sheet", false, {"key.png", "other.png", ""}, press, "other.png", true},
      {"a pressed picture that comes late", false, {"key.png", "late.png", ""}, press, "late.png"},
      {"a disabled picture", false, {"key.png", "", "other.png"}, disable, "other.png"},
      {"a button's key frame", false, {"key.png", "", ""}, leave, "key.png"},
      {"a mark", true, {"key.png", "other.png", ""}, select, "other.png"},
      {"a disabled mark", true, {"key.png", "", "other.png"}, selectDisabled, "other.png"},
      {"a check box's key frame", true, {"key.png", "", ""}, leave, "key.png"},
  };
  for (const Replaced& replaced : cases) {
    SCOPED_TRACE(replaced.name);
    Replacing test;
    test.addFrame("key.png", {10, 10});
    test.addFrame("other.png", {10, 10});
    auto* list = put<ListView>(test.scene, {0, 200, 100, 100});
    std::vector<Node*> rows;
    for (int row = 0; row < rowCount; ++row) rows.push_back(put(*list, {0, 0, 100, 10}));
    list->scrollTo(500);
    Control* control = nullptr;
    const auto& [key, first, second] = replaced.images;
    if (replaced.checkBox) {
      auto* box = rows[55]->addChild(std::make_unique<CheckBox>());
      box->setImages({key, first, second});
      control = box;
    } else {
      auto* button = rows[55]->addChild(std::make_unique<Button>());
      button->setImages({key, first, second});
      control = button;
    }
    control->setPosition({50, 5});
    test.scene.paint();
    replaced.state(test, *control);
    list->scrollTo(600);
    const auto drawsReplaced = [&] { return std::ranges::count(test.drawnFrames(), test.frameNamed(replaced.replaced)) > 0; };
    EXPECT_FALSE(drawsReplaced());
    const SpriteFrame larger = support::frameOf({200, 200});
    if (replaced.bySheet) {
      test.world.frames().add(SpriteSheet{{replaced.replaced, larger}});
    } else {
      test.world.frames().add(replaced.replaced, larger);
    }
    EXPECT_TRUE(drawsReplaced());
  }
}

/// A node that counts the walks' looks at it: each asks for its size.
struct Counted final : Node {
  Size size() const override {
    ++looks;
    return Node::size();
  }
  inline static long looks = 0;
};

struct WalkCase {
  const char* name;
  ScrollView::Direction direction;
  /// Drawn once the other way, and turned.
  bool turned;
};

void PrintTo(const WalkCase& test, std::ostream* out) { *out << test.name; }

class WalkCost : public support::EngineTest, public testing::WithParamInterface<WalkCase> {};

// However many rows a list holds, a frame and a tap look at those that may show, and not at each row, once the rows are measured.
TEST_P(WalkCost, AFrameAndATapLookAtTheRowsNearTheClipAlone) {
  constexpr int count = 5000;
  const bool vertical = GetParam().direction == ScrollView::Direction::vertical;
  const ScrollView::Direction other = vertical ? ScrollView::Direction::horizontal : ScrollView::Direction::vertical;
  auto* list = put<ListView>(scene, {0, 200, 100, 100});
  list->setDirection(GetParam().turned ? other : GetParam().direction);
  for (int row = 0; row < count; ++row) {
    // Rows of 10 along the list and 100 across, each with two parts within it, and one scaled so far that it lies nowhere, which
    // brings no row into view.
    auto* made = put<Counted>(*list, vertical ? Rect{0, 0, 100, 10} : Rect{0, 0, 10, 100});
    put<Counted>(*made, {1, 1, 5, 5});
    put<Counted>(*made, {4, 4, 5, 5});
    put<Counted>(*made, {2, 2, 5, 5})->setScale({1e38f, 1e38f});
  }
  scene.paint();
  if (GetParam().turned) {
    list->setDirection(GetParam().direction);
    scene.paint();
  }
  // A frame that comes again at another size has the rows measured anew, by the next frame alone.
  addFrame("resized.png", {10, 10});
  addFrame("resized.png", {20, 20});
  list->scrollTo(list->scrollLimit() / 2);
  scene.paint();
  Counted::looks = 0;
  scene.paint();
  tap({50, 250});
  // Ten rows show, of three nodes each; the search for them looks at a few dozen rows more.
  EXPECT_LT(Counted::looks, 400);
}

/// A row that counts the walks' looks at it, with a layer of its own colour over it.
struct CountedRow final : Node {
  Size size() const override {
    ++looks;
    return Node::size();
  }
  mutable long looks = 0;
};

// A frame finds the rows that show from where the last frame found them, and draws them. Of the rows that it does not draw, it looks
// at the two that touch the clip's edges and one past each if the list is still, and at a few more for each time that the distance
// scrolled doubles.
TEST_P(WalkCost, AFrameFindsTheRowsInViewFromWhereTheLastFrameFoundThem) {
  constexpr int count = 5000;
  constexpr Rect clip{0, 200, 100, 100};
  const bool vertical = GetParam().direction == ScrollView::Direction::vertical;
  auto* list = put<ListView>(scene, clip);
  list->setDirection(vertical == GetParam().turned ? ScrollView::Direction::horizontal : ScrollView::Direction::vertical);
  std::vector<CountedRow*> rows;
  for (int number = 0; number < count; ++number) {
    const Rect box = vertical ? Rect{0, 0, 100, 10} : Rect{0, 0, 10, 100};
    auto* row = put<CountedRow>(*list, box);
    put<ColourLayer>(*row, box)->setColour({static_cast<std::uint8_t>(number % 256), static_cast<std::uint8_t>(number / 256), 7});
    rows.push_back(row);
  }
  if (GetParam().turned) {
    // Found in the other direction first, at places that tell nothing of where the rows now show.
    list->scrollTo(list->scrollLimit() / 3);
    scene.paint();
    list->setDirection(GetParam().direction);
  }
  const float middle = list->scrollLimit() / 2;
  struct Scroll {
    const char* name;
    /// Points on from the middle, and the most rows that the frame may look at and not draw.
    float by;
    long most;
  };
  const Scroll scrolls[] = {
      {"still", 0, 4},           {"a point on", 1, 4},        {"a row on", 10, 6},    {"a row back", -10, 6},
      {"a screen on", 100, 10},  {"a screen back", -100, 10}, {"far on", 20'000, 40}, {"far back", -20'000, 40},
      {"to the top", -1e9f, 40}, {"to the end", 1e9f, 40},
  };
  for (const Scroll& scroll : scrolls) {
    SCOPED_TRACE(scroll.name);
    list->scrollTo(middle);
    scene.paint();
    list->scrollTo(middle + scroll.by);
    for (CountedRow* row : rows) row->looks = 0;
    std::set<int> drawn;
    for (const Quad& quad : this->drawn<Quad>()) {
      if (quad.colour.b == 7) drawn.insert(quad.colour.r + 256 * quad.colour.g);
    }
    std::set<int> showing;
    long lookedPast = 0;
    for (int number = 0; number < count; ++number) {
      const CountedRow& row = *rows[static_cast<std::size_t>(number)];
      const long looks = std::exchange(row.looks, 0);
      if (!row.toAncestor().bounds(Rect::of(row.size())).intersection(clip).size().isEmpty()) showing.insert(number);
      if (looks > 0 && !drawn.contains(number)) ++lookedPast;
    }
    EXPECT_TRUE(std::ranges::includes(drawn, showing));
    EXPECT_LE(drawn.size(), showing.size() + 2);
    EXPECT_LE(lookedPast, scroll.most);
  }
}

INSTANTIATE_TEST_SUITE_P(Lists, WalkCost,
                         testing::Values(WalkCase{"Vertical", ScrollView::Direction::vertical, false},
                                         WalkCase{"Horizontal", ScrollView::Direction::horizontal, false},
                                         WalkCase{"TurnedVertical", ScrollView::Direction::vertical, true},
                                         WalkCase{"TurnedHorizontal", ScrollView::Direction::horizontal, true}),
                         [](const auto& test) { return std::string(test.param.name); });

// What a view that scrolls holds shows within that view alone, so that the measure of a list's rows passes over what such a view within
// a row holds, of whatever kind the view is.
TEST_F(Drawn, TheMeasureOfTheRowsPassesOverWhatAViewWithinARowHolds) {
  auto* list = put<ListView>(scene, {0, 200, 100, 100});
  auto* row = put<Panel>(*list, {0, 0, 100, 10});
  auto* inner = put<ScrollView>(*row, {0, 0, 100, 10});
  // Hidden, so that nothing but the measure would look within it.
  inner->setVisible(false);
  put<Counted>(*inner, {0, -1000, 10, 10});
  Counted::looks = 0;
  scene.paint();
  EXPECT_EQ(Counted::looks, 0);
}

/// Lists whose rows hold groups of parts that reach far past them, which an owner changes at random after they joined the running list.
class ChangedRows : public support::EngineTest {
 protected:
  /// Every part of the rows, by the number that its colour carries.
  std::map<int, ColourLayer*> parts;
  int made = 0;

  ColourLayer* part(Node& parent, Rect box) {
    ColourLayer* layer = put<ColourLayer>(parent, box);
    layer->setColour({static_cast<std::uint8_t>(made & 0xFF), static_cast<std::uint8_t>(made >> 8), 1});
    parts[made++] = layer;
    return layer;
  }
  void forget(const Node& node) {
    for (const auto& child : node.children()) forget(*child);
    if (const auto* layer = dynamic_cast<const ColourLayer*>(&node))
      std::erase_if(parts, [layer](const auto& kept) { return kept.second == layer; });
  }
};

// After every change, each part that shows in the clip by more than a rounding is drawn, however the changes within its row, above
// it and below it, followed each other since the row was last measured. The lists are short-lived, as what a list knows of the reach
// of its rows only grows until it is emptied, and a list that knows of far reaches looks at every row.
TEST_F(ChangedRows, EveryPartInViewIsDrawnAfterAnyChangeWithinARow) {
  constexpr Rect clip{0, 200, 100, 100};
  for (std::uint32_t seed = 1; seed <= 300; ++seed) {
    std::mt19937 random(seed);
    const auto number = [&](float from, float to) { return std::uniform_real_distribution<float>(from, to)(random); };
    const auto pick = [&](std::size_t count) { return std::uniform_int_distribution<std::size_t>(0, count - 1)(random); };
    // Mostly near, now and then far.
    const auto reach = [&] { return number(0, 1) < 0.7f ? number(-20, 20) : number(-300, 300); };
    auto* list = put<ListView>(scene, clip);
    std::vector<Node*> rows;
    for (int row = 0; row < 30; ++row) rows.push_back(put(*list, {0, 0, 100, 10}));
    list->scrollTo(100);
    const auto anyPart = [&]() -> ColourLayer* {
      if (parts.empty()) return nullptr;
      auto at = parts.begin();
      std::advance(at, static_cast<std::ptrdiff_t>(pick(parts.size())));
      return at->second;
    };
    const auto anyParent = [&]() -> Node& {
      ColourLayer* within = anyPart();
      return within && number(0, 1) < 0.6f ? static_cast<Node&>(*within) : *rows[pick(rows.size())];
    };
    std::vector<std::string> done;
    for (int step = 0; step < 40; ++step) {
      ColourLayer* changed = anyPart();
      switch (pick(changed ? 8 : 1)) {
        case 0:
          part(anyParent(), {number(0, 90), reach(), number(0, 20), number(0, 20)});
          done.emplace_back("added a part");
          break;
        case 1:
          changed->setPosition({number(0, 90), reach()});
          done.emplace_back("moved a part");
          break;
        case 2:
          changed->setSize({number(0, 20), number(0, 1) < 0.8f ? number(0, 20) : number(0, 300)});
          done.emplace_back("resized a part");
          break;
        case 3:
          changed->setScale({number(0.5f, 2), number(0.5f, 2)});
          done.emplace_back("scaled a part");
          break;
        case 4:
          changed->setRotation(number(0, 1) < 0.7f ? 0 : number(-90, 90));
          done.emplace_back("turned a part");
          break;
        case 5:
          forget(*changed);
          (void)changed->removeFromParent();
          done.emplace_back("took out a part");
          break;
        case 6:
          rows[pick(rows.size())]->addChild(changed->removeFromParent());
          done.emplace_back("moved a part to another row");
          break;
        case 7:
          list->scrollTo(number(0, 200));
          done.emplace_back("scrolled");
          break;
      }
      if (number(0, 1) < 0.6f) continue;
      done.emplace_back("drew");
      std::set<int> drawn;
      for (const Quad& quad : this->drawn<Quad>()) {
        if (!quad.frame && quad.colour.b == 1) drawn.insert(quad.colour.r | quad.colour.g << 8);
      }
      for (const auto& [id, layer] : parts) {
        if (!layer->isShown()) continue;
        const Rect box = layer->toAncestor().bounds(Rect::of(layer->size())).intersection(clip);
        if (box.width > 0.01f && box.height > 0.01f) {
          std::string steps;
          for (const std::string& one : done) steps += one + ", ";
          ASSERT_TRUE(drawn.contains(id)) << "seed " << seed << ": part " << id << " after " << steps;
        }
      }
    }
    scene.removeAllChildren();
    parts.clear();
  }
}

}  // namespace
}  // namespace engine
