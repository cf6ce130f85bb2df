// What a node that clips shows is what it lets be touched, however it is turned, slanted, flipped or scaled, and wherever it lies: in
// the scene, within a turned node, in a turned button's caption, within another that clips. At each point of a grid over the tree,
// a layer is drawn if and only if `isHitAt` finds it there, and a tap there reaches it; an upright clip is its area alone.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/button.h"
#include "engine/label.h"
#include "engine/painter.h"
#include "engine/scroll_view.h"
#include "engine/text_field.h"
#include "support/allocations.h"
#include "support/engine_test.h"
#include "support/shown_at.h"

namespace engine {
namespace {

/// A node of the owner's that scrolls its children without being a scroll view: it clips them as a view does.
class OwnersScroller final : public Node {
 public:
  std::optional<Vec2> scrollShift() const override { return Vec2{-15, 10}; }
};

/// The layers of a tree, each of a colour of its own, and what makes them.
struct Layers {
  std::vector<ColourLayer*> all;

  ColourLayer* add(Node& parent, Rect box, float degrees = 0, Vec2 scale = {1, 1}) {
    auto layer = std::make_unique<ColourLayer>();
    const auto index = static_cast<std::uint8_t>(all.size());
    layer->setColour({static_cast<std::uint8_t>(10 + index), 77, static_cast<std::uint8_t>(240 - index)});
    layer->setAnchor({0, 0});
    layer->setPosition({box.x, box.y});
    layer->setSize(box.size());
    layer->setRotation(degrees);
    layer->setScale(scale);
    // So that a tap reaches every layer at its point, and not the first alone.
    layer->setSwallowsTouches(false);
    all.push_back(parent.addChild(std::move(layer)));
    return all.back();
  }
  const ColourLayer* of(Colour colour) const {
    for (const ColourLayer* layer : all) {
      if (layer->colour() == colour) return layer;
    }
    return nullptr;
  }
};

/// Places a node: its lower-left corner, or its centre, at the position, turned and scaled. It keeps no touch from the nodes under it.
template <class Made>
Made* place(Node& parent, std::unique_ptr<Made> node, Vec2 position, float degrees = 0, Vec2 scale = {1, 1}, Vec2 anchor = {0, 0}) {
  node->setSwallowsTouches(false);
  node->setAnchor(anchor);
  node->setPosition(position);
  node->setRotation(degrees);
  node->setScale(scale);
  return parent.addChild(std::move(node));
}

ScrollView* view(Node& parent, Size size, Vec2 position, float degrees = 0, Vec2 scale = {1, 1}) {
  auto made = std::make_unique<ScrollView>();
  made->setSize(size);
  return place(parent, std::move(made), position, degrees, scale);
}

/// A button of the size without pictures, which takes no touch, so that it hides no node of its caption from a tap.
Button* button(Node& parent, Size size, Vec2 centre, float degrees = 0, Vec2 scale = {1, 1}) {
  auto made = std::make_unique<Button>();
  made->setButtonSize(size);
  made->setCaptionText("出售");
  made->setTouchEnabled(false);
  return place(parent, std::move(made), centre, degrees, scale, {0.5, 0.5});
}

class TurnedClips : public support::EngineTest {
 protected:
  /// Holds the rule at each point of a grid over the area, for a tree painted into `list`: the layers that the list shows at a point
  /// are those that `isHitAt` finds there and, in the running scene, those that a tap there reaches. Counts the points where they
  /// differ, and names the first. Points that lie too near an edge that decides them are passed over.
  void expectShownWhereHit(const DrawList& list, const Layers& layers, bool running, Rect area = {-200, -200, 800, 800},
                           float step = 7.3f) {
    std::vector<const ColourLayer*> tapped;
    for (ColourLayer* layer : layers.all) {
      if (running) layer->onTap([&tapped, layer] { tapped.push_back(layer); });
    }
    int differing = 0;
    std::string first;
    for (float y = area.y; y < area.maxY(); y += step) {
      for (float x = area.x; x < area.maxX(); x += step) {
        const Vec2 point{x, y};
        const support::Shown shown = support::shownAt(list, point, 1e-3f);
        if (shown.unsure) continue;
        std::vector<const ColourLayer*> drawn;
        for (const Colour colour : shown.colours) drawn.push_back(layers.of(colour));
        std::vector<const ColourLayer*> hit;
        for (const ColourLayer* layer : layers.all) {
          if (layer->isHitAt(point)) hit.push_back(layer);
        }
        std::ranges::sort(drawn);
        std::ranges::sort(hit);
        bool differs = drawn != hit;
        if (running && !differs && !hit.empty()) {
          tapped.clear();
          tap(point);
          std::ranges::sort(tapped);
          differs = tapped != hit;
        }
        if (differs && differing++ == 0) {
          std::ostringstream where;
          where << '(' << x << ", " << y << "): drawn " << drawn.size() << ", hit " << hit.size() << ", tapped " << tapped.size();
          first = where.str();
        }
      }
    }
    EXPECT_EQ(differing, 0) << "the first at " << first;
  }

  /// The list of the tree, painted in the running scene or on its own.
  const DrawList& paintTree(std::unique_ptr<Node>& tree, bool running) {
    if (running) {
      scene.addChild(std::move(tree));
      return scene.paint();
    }
    return painter_.paint(*tree);
  }

 private:
  Painter painter_;
};

std::size_t shapesIn(const DrawList& list) {
  std::size_t shapes = 0;
  for (const auto& item : list) {
    if (const auto* clip = std::get_if<Clip>(&item); clip && clip->shape) ++shapes;
  }
  return shapes;
}

// Each tree holds a node that clips with a layer in it that reaches past it on every side, and the layer is drawn within that node
// alone, as a tap finds it; an upright one clips to its area, without a shape.
TEST_F(TurnedClips, WhatANodeThatClipsShowsIsWhatItLetsBeTouched) {
  struct Case {
    const char* name;
    std::function<void(Node& top, Layers& layers)> build;
    bool turned = true;
  };
  // A view of 100 by 80 in a content of 200 by 200, scrolled 30 down, its layer over all the content and beyond it.
  const auto filled = [](ScrollView& within, Layers& layers) {
    within.setContentSize({200, 200});
    within.scrollTo(30);
    layers.add(within, {-60, -60, 320, 320});
  };
  const Case cases[] = {
      {"AViewTurned",
       [&](Node& top, Layers& layers) {
         filled(*view(top, {100, 80}, {200, 200}, 30), layers);
       }},
      {"AViewTurnedTheOtherWay",
       [&](Node& top, Layers& layers) {
         filled(*view(top, {100, 80}, {200, 200}, -150), layers);
       }},
      {"AViewTurnedAndFlipped",
       [&](Node& top, Layers& layers) {
         filled(*view(top, {100, 80}, {200, 200}, 30, {-1, 1}), layers);
       }},
      {"AViewTurnedAndScaledUnevenly",
       [&](Node& top, Layers& layers) {
         filled(*view(top, {100, 80}, {200, 200}, 45, {1.5, 0.5}), layers);
       }},
      {"AViewSlantedByAnUnevenlyScaledParent",
       [&](Node& top, Layers& layers) {
         Node* parent = place(top, std::make_unique<Panel>(), {150, 150}, 0, {2, 0.5});
         filled(*view(*parent, {100, 80}, {20, 40}, 30), layers);
       }},
      {"AnUprightViewInATurnedPanel",
       [&](Node& top, Layers& layers) {
         Node* parent = place(top, std::make_unique<Panel>(), {200, 150}, 30);
         filled(*view(*parent, {100, 80}, {20, 40}), layers);
       }},
      {"AViewTurnedWithinATurnedView",
       [&](Node& top, Layers& layers) {
         ScrollView* outer = view(top, {160, 120}, {200, 150}, 30);
         outer->setContentSize({160, 200});
         layers.add(*outer, {-40, -40, 240, 40});
         filled(*view(*outer, {100, 80}, {40, 60}, -60), layers);
       }},
      {"AnUprightViewWithinATurnedView",
       [&](Node& top, Layers& layers) {
         ScrollView* outer = view(top, {160, 120}, {200, 150}, 30);
         filled(*view(*outer, {100, 80}, {80, 20}, -30), layers);
       }},
      {"AViewInATurnedButtonsCaption",
       [&](Node& top, Layers& layers) {
         Button* host = button(top, {200, 80}, {250, 250}, 30);
         filled(*view(*host->caption(), {100, 60}, {-40, -30}), layers);
       }},
      {"AListInATurnedButtonsCaption",
       [&](Node& top, Layers& layers) {
         Button* host = button(top, {200, 200}, {250, 250}, 30);
         auto list = std::make_unique<ListView>();
         list->setSize({60, 100});
         ListView* made = place(*host->caption(), std::move(list), {-30, -50});
         for (int row = 0; row < 20; ++row) layers.add(*made, {0, 0, 120, 30});
         made->scrollTo(45);
       }},
      {"AViewInACaptionOfAButtonInATurnedCaption",
       [&](Node& top, Layers& layers) {
         Button* host = button(top, {300, 200}, {250, 250}, 20);
         Button* inner = button(*host->caption(), {100, 100}, {10, 10}, 25, {1, 1.5});
         filled(*view(*inner->caption(), {100, 60}, {-40, -30}), layers);
       }},
      {"ALayerAfterATextFieldInATurnedView",
       [&](Node& top, Layers& layers) {
         ScrollView* turned = view(top, {100, 80}, {200, 200}, 30);
         auto field = std::make_unique<TextField>();
         field->setSize({40, 20});
         field->setText("字");
         place(*turned, std::move(field), {50, 40});
         layers.add(*turned, {-60, -60, 320, 320});
       }},
      {"ALayerAfterAViewWithinATurnedView",
       [&](Node& top, Layers& layers) {
         ScrollView* outer = view(top, {160, 120}, {200, 150}, 30);
         view(*outer, {50, 40}, {20, 20}, 10);
         layers.add(*outer, {-60, -60, 320, 320});
       }},
      {"AnOwnersNodeThatScrollsTurned",
       [&](Node& top, Layers& layers) {
         auto scroller = std::make_unique<OwnersScroller>();
         scroller->setSize({100, 80});
         Node* made = place(top, std::move(scroller), {200, 200}, 30);
         layers.add(*made, {-60, -60, 320, 320});
       }},
      // Kept by a quarter turn, a flip or a scale, the axes show the view's box as the upright area around it.
      {"AViewQuarterTurnedAndFlipped",
       [&](Node& top, Layers& layers) {
         filled(*view(top, {100, 80}, {200, 200}, 90, {-1, 2}), layers);
         filled(*view(top, {100, 80}, {400, 300}, 180), layers);
         filled(*view(top, {100, 80}, {0, 400}, -90, {0.5, 1}), layers);
       },
       false},
      {"AViewInAQuarterTurnedCaption",
       [&](Node& top, Layers& layers) {
         Button* host = button(top, {200, 80}, {250, 250}, 270);
         filled(*view(*host->caption(), {100, 60}, {-40, -30}), layers);
       },
       false},
  };
  for (const Case& each : cases) {
    for (const bool running : {true, false}) {
      SCOPED_TRACE(std::string(each.name) + (running ? ", running" : ""));
      Layers layers;
      std::unique_ptr<Node> tree = std::make_unique<Panel>();
      each.build(*tree, layers);
      const DrawList& list = paintTree(tree, running);
      EXPECT_EQ(shapesIn(list) > 0, each.turned);
      expectShownWhereHit(list, layers, running);
      scene.removeAllChildren();
    }
  }
}

// A turned text field shows its text and caret within its own box, where a tap gives it the keyboard, and nowhere else of the upright
// area around it.
TEST_F(TurnedClips, ATurnedTextFieldShowsItsTextWithinItsBox) {
  auto made = std::make_unique<TextField>();
  made->setSize({200, 40});
  made->setText("一行很长很长很长很长很长很长很长很长很长很长很长的字");
  TextField* field = place(scene, std::move(made), {250, 250}, 30, {1, 1}, {0.5, 0.5});
  tap({250, 250});
  ASSERT_TRUE(field->isFocused());
  const DrawList& list = scene.paint();
  // The clip of the field's own text, which comes after the one that it begins.
  std::optional<Clip> clip;
  bool caret = false;
  for (const auto& item : list) {
    if (const auto* each = std::get_if<Clip>(&item)) clip = *each;
    if (const auto* run = std::get_if<TextRun>(&item); run && run->text == field->text()) break;
  }
  ASSERT_TRUE(clip && clip->area && clip->shape);
  int differing = 0;
  for (float y = 100; y < 400; y += 3.1f) {
    for (float x = 100; x < 400; x += 3.1f) {
      const int inArea = support::shown::side(*clip->area, {x, y}, 1e-3f);
      if (inArea == 0 || (inArea > 0 && support::shown::side(clip->shape->map, clip->shape->box, {x, y}, 1e-3f) == 0)) continue;
      if ((inArea > 0 && clip->shape->holds({x, y})) != field->isHitAt({x, y})) ++differing;
    }
  }
  EXPECT_EQ(differing, 0);
  // The caret is drawn in the same clip.
  for (const auto& item : list) {
    if (const auto* quad = std::get_if<Quad>(&item); quad && quad->colour == field->colour()) caret = true;
  }
  EXPECT_TRUE(caret);
}

// Painting a tree of many turned views again takes nothing from the heap, in the running scene or outside it: the shapes of the clips
// keep their room from one painting to the next.
TEST_F(TurnedClips, PaintingATurnedTreeAgainTakesNothingFromTheHeap) {
  for (const bool running : {true, false}) {
    SCOPED_TRACE(running ? "running" : "on its own");
    Layers layers;
    std::unique_ptr<Node> tree = std::make_unique<Panel>();
    for (int each = 0; each < 40; ++each) {
      ScrollView* turned = view(*tree, {50, 40}, {static_cast<float>(each % 8) * 60, static_cast<float>(each / 8) * 60}, 30);
      layers.add(*turned, {-10, -10, 70, 60});
    }
    Painter painter;
    Node* const top = tree.get();
    if (running) scene.addChild(std::move(tree));
    const auto paint = [&]() -> const DrawList& { return running ? scene.paint() : painter.paint(*top); };
    ASSERT_EQ(shapesIn(paint()), 40U);
    const std::size_t before = support::allocationCount();
    ASSERT_EQ(shapesIn(paint()), 40U);
    EXPECT_EQ(support::allocationCount(), before);
    expectShownWhereHit(paint(), layers, running);
    scene.removeAllChildren();
  }
}

/// A random tree of panels, scroll views, lists and buttons with nodes in their captions, each turned, flipped, slanted or scaled at
/// random, and layers that reach past what holds them.
struct RandomTree {
  std::mt19937 random;
  Layers layers;
  std::string shape;

  explicit RandomTree(unsigned seed) : random(seed) {}

  int pick(int most) { return std::uniform_int_distribution<int>(0, most)(random); }
  float number(int from, int to) { return static_cast<float>(from + pick(to - from)); }
  float turn() {
    constexpr float turns[] = {0, 0, 30, -30, 45, 90, 180, 13, -100};
    return turns[pick(8)];
  }
  Vec2 scale() {
    constexpr Vec2 scales[] = {{1, 1}, {1, 1}, {0.5, 0.5}, {2, 1}, {-1, 1}, {1, -1}, {1.5, 0.75}};
    return scales[pick(6)];
  }
  Vec2 position() { return {number(-60, 160), number(-60, 160)}; }

  void fill(Node& parent, int depth) {
    const int count = 1 + pick(2);
    for (int child = 0; child < count && layers.all.size() < 40; ++child) {
      const int kind = depth >= 3 ? 0 : pick(5);
      if (kind == 0) {
        shape += " layer";
        layers.add(parent, {number(-60, 160), number(-60, 160), number(10, 150), number(10, 150)}, turn(), scale());
      } else if (kind == 1) {
        shape += " panel(";
        fill(*place(parent, std::make_unique<Panel>(), position(), turn(), scale()), depth + 1);
        shape += ")";
      } else if (kind == 2) {
        shape += " view(";
        ScrollView* made = view(parent, {number(30, 150), number(30, 150)}, position(), turn(), scale());
        made->setContentSize({number(0, 300), number(0, 300)});
        made->scrollTo(number(0, 200));
        fill(*made, depth + 1);
        shape += ")";
      } else if (kind == 3) {
        shape += " list(";
        auto list = std::make_unique<ListView>();
        list->setSize({number(30, 150), number(30, 150)});
        if (pick(1) == 1) list->setDirection(ScrollView::Direction::horizontal);
        ListView* made = place(parent, std::move(list), position(), turn(), scale());
        for (int row = pick(5); row >= 0; --row) {
          layers.add(*made, {0, 0, number(10, 200), number(10, 60)}, pick(2) == 0 ? turn() : 0);
        }
        made->scrollTo(number(0, 150));
        shape += ")";
      } else {
        shape += " caption(";
        fill(*button(parent, {number(20, 150), number(20, 150)}, position(), turn(), scale())->caption(), depth + 1);
        shape += ")";
      }
    }
  }
};

// Random trees, in the running scene and on their own: at each point of the grid, a layer is drawn where it is hit, and only there.
TEST_F(TurnedClips, RandomTreesShowWhatTheyLetBeTouched) {
  for (unsigned round = 0; round < 120; ++round) {
    RandomTree random(round);
    std::unique_ptr<Node> tree = std::make_unique<Panel>();
    Node* top = place(*tree, std::make_unique<Panel>(), {200, 200}, random.turn(), random.scale());
    random.fill(*top, 0);
    const bool running = round % 2 == 0;
    SCOPED_TRACE("round " + std::to_string(round) + (running ? ", running:" : ":") + random.shape);
    expectShownWhereHit(paintTree(tree, running), random.layers, running, {-300, -300, 1000, 1000}, 11.3f);
    scene.removeAllChildren();
    if (HasFailure()) break;
  }
}

}  // namespace
}  // namespace engine
