// Everything that lies in a scroll view's clip is drawn and touched, however far it stands from the child of the view that holds
// it, and after whatever the owner did to that child since the last frame. Each case puts a marked part where it shows while the
// child of the view that holds it does not.

#include <string>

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
                    Case{"ACaptionMovedIntoViewAfterAFrame",
                         [](Showing& test) {
                           test.list();
                           Button* button = test.captioned(*test.rows[30], {50, -170}, 5);
                           test.scene.paint();
                           button->caption()->setPosition({0, -40});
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
                    // Row 5 is moved below the view, and a part of it reaches up into the clip.
                    Case{"APartReachingUpIntoAHorizontalView",
                         [](Showing& test) {
                           test.list({10, 100}, ScrollView::Direction::horizontal)->scrollTo(0);
                           test.scene.paint();
                           test.rows[5]->setPosition(test.rows[5]->position() - Vec2{0, 150});
                           test.marked(*test.rows[5], {0, 160, 10, 10});
                         }}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace engine
