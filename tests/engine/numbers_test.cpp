// Numbers that are not finite never get in: a size, scale or font size is refused, a frame time is taken as none, and lists and
// scroll views hold what they work out within the floats, so that every node with a finite box has a finite place.

#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <limits>
#include <span>

#include "engine/button.h"
#include "engine/image_view.h"
#include "engine/scroll_view.h"
#include "engine/text_field.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::HasSubstr;
using Numbers = support::EngineTest;

constexpr float nan = std::numeric_limits<float>::quiet_NaN();
constexpr float infinity = std::numeric_limits<float>::infinity();
constexpr float largest = std::numeric_limits<float>::max();

/// A new node that covers `box` of its parent.
template <class Widget = Panel>
Widget* putIn(Node& parent, Rect box) {
  auto node = std::make_unique<Widget>();
  node->setAnchor({0, 0});
  node->setPosition({box.x, box.y});
  node->setSize(box.size());
  return parent.addChild(std::move(node));
}

void addRow(Node& list, Size size, Vec2 scale = {1, 1}) {
  auto row = std::make_unique<Panel>();
  row->setSize(size);
  row->setScale(scale);
  list.addChild(std::move(row));
}

// A frame time that is negative or no finite number is a frame in which no time passes: a spring back stays where it is, and settles
// in the frames after it.
TEST_F(Numbers, AFrameTimeThatIsNegativeOrNoFiniteNumberIsTakenAsNone) {
  for (const float seconds : {nan, -infinity, infinity, -1.f, -std::numeric_limits<float>::denorm_min()}) {
    SCOPED_TRACE(seconds);
    const Engine inner(fake.ports());
    Scene& own = Engine::current().scene();
    auto* view = put<ScrollView>(own, {0, 0, 100, 100});
    view->setContentSize({100, 300});
    view->setBounces(true);
    put(*view, {0, 290, 100, 10});
    std::vector<float> seen;
    put(own)->addUpdate([&](float time) {
      seen.push_back(time);
      return Update::again;
    });
    own.touch({Touch::Phase::began, {50, 90}});
    own.touch({Touch::Phase::moved, {50, 10}});
    own.touch({Touch::Phase::ended, {50, 10}});
    const float pulled = view->scrolled();
    ASSERT_LT(pulled, 0);

    Engine::current().update(seconds);
    EXPECT_EQ(view->scrolled(), pulled);
    EXPECT_EQ(seen, std::vector<float>{0});
    for (int frame = 0; frame < 60; ++frame) Engine::current().update(1.f / 60);
    EXPECT_EQ(view->scrolled(), 0);
    EXPECT_EQ(own.updateCount(), 1U);
  }
}

/// One of each kind of widget that takes sizes, and what the owner reads of them, to the bit.
struct Widgets {
  Scene& scene;
  ListView* list = putIn<ListView>(scene, {0, 0, 100, 100});
  Panel* row = putIn(*list, {0, 0, 100, 20});
  Label* label = scene.addChild(std::make_unique<Label>(Literal("背包"), 20));
  Button* button = scene.addChild(std::make_unique<Button>());
  ImageView* fitted = scene.addChild(std::make_unique<ImageView>());
  ImageView* nineSlice = scene.addChild(std::make_unique<ImageView>());
  ImageView* bare = scene.addChild(std::make_unique<ImageView>());
  ImageView* speck = scene.addChild(std::make_unique<ImageView>());

  explicit Widgets(Scene& inScene) : scene(inScene) {
    button->setImages({"slot.png"});
    button->setCaption("确定", 18, {});
    fitted->setFrame("slot.png");
    fitted->scaleToFit({30, 30});
    nineSlice->setFrame("slot.png");
    nineSlice->setNineSlice({10, 10, 20, 20}, {60, 50});
    bare->setLayoutSize({30, 30});
    speck->setFrame("speck.png");
  }

  /// Changes that show how the widgets size themselves.
  void probe() {
    // A disabled picture of another size is stretched to a button size, and drawn at its own otherwise.
    button->setImages({"wide.png", "", "slot.png"});
    button->setEnabled(false);
    fitted->setFrame("wide.png");
    nineSlice->setFrame("wide.png");
  }

  std::string seen() const {
    std::string out;
    char line[200];
    for (const Node* node : {static_cast<const Node*>(list), static_cast<const Node*>(row), static_cast<const Node*>(label),
                             static_cast<const Node*>(button), static_cast<const Node*>(fitted), static_cast<const Node*>(nineSlice),
                             static_cast<const Node*>(bare), static_cast<const Node*>(speck)}) {
      const Rect box = node->boundingBox();
      std::snprintf(line, sizeof line, "%a %a %a %a box %a %a %a %a\n", node->size().width, node->size().height, node->scale().x,
                    node->scale().y, box.x, box.y, box.width, box.height);
      out += line;
    }
    const Rect insets = nineSlice->capInsets();
    std::snprintf(line, sizeof line, "content %a %a font %a caption %a insets %a %a %a %a sizing %d %d %d %d\n", list->contentSize().width,
                  list->contentSize().height, label->fontSize(), button->caption() ? button->caption()->fontSize() : -1, insets.x, insets.y,
                  insets.width, insets.height, static_cast<int>(fitted->sizing()), static_cast<int>(nineSlice->sizing()),
                  static_cast<int>(bare->sizing()), static_cast<int>(speck->sizing()));
    out += line;
    Painter painter;
    for (const auto& item : painter.paint(*button)) {
      if (const auto* quad = std::get_if<Quad>(&item)) {
        std::snprintf(line, sizeof line, "button quad %a %a %a %a\n", quad->corners[0].x, quad->corners[0].y, quad->corners[2].x,
                      quad->corners[2].y);
        out += line;
      }
    }
    return out;
  }
};

// Every entry that takes a size, a scale or a font size refuses one that is not finite, and a font size below 0 or above the largest,
// and leaves the widgets as they were.
TEST_F(Numbers, ASizeScaleOrFontSizeThatIsNotFiniteIsRefused) {
  addFrame("slot.png", {40, 40});
  addFrame("speck.png", {std::numeric_limits<float>::denorm_min(), 1});
  addFrame("wide.png", {80, 20});
  struct Case {
    const char* name;
    void (*set)(Widgets& widgets, float bad);
    bool isFontSize = false;
  };
  const Case cases[] = {
      {"NodeSize",
       [](Widgets& w, float bad) {
         w.row->setSize({100, bad});
       }},
      {"NodeScale",
       [](Widgets& w, float bad) {
         w.row->setScale({bad, 1});
       }},
      {"ListSize",
       [](Widgets& w, float bad) {
         w.list->setSize({bad, 100});
       }},
      {"ContentSize",
       [](Widgets& w, float bad) {
         w.list->setContentSize({100, bad});
       }},
      {"WrapBox",
       [](Widgets& w, float bad) {
         w.label->setWrapBox({bad, 0});
       }},
      {"FontSize", [](Widgets& w, float bad) { w.label->setFontSize(bad); }, true},
      {"NewLabel", [](Widgets& /*w*/, float bad) { (void)Label("背包", bad); }, true},
      {"NewTextField", [](Widgets& /*w*/, float bad) { (void)TextField(bad); }, true},
      {"Caption", [](Widgets& w, float bad) { w.button->setCaption("取消", bad, {}); }, true},
      {"ButtonSize",
       [](Widgets& w, float bad) {
         w.button->setButtonSize({bad, 40});
       }},
      {"LayoutSize",
       [](Widgets& w, float bad) {
         w.nineSlice->setLayoutSize({60, bad});
       }},
      {"NineSliceSize",
       [](Widgets& w, float bad) {
         w.nineSlice->setNineSlice({10, 10, 20, 20}, {bad, 50});
       }},
      {"CapInsets",
       [](Widgets& w, float bad) {
         w.nineSlice->setNineSlice({10, bad, 20, 20}, {60, 50});
       }},
      {"FittedBox",
       [](Widgets& w, float bad) {
         w.bare->scaleToFit({30, bad});
       }},
      // A picture so small that no finite scale fits it to the box.
      {"FittedToASpeck", [](Widgets& w, float /*bad*/) { w.fitted->setFrame("speck.png"); }},
      {"FittingASpeck",
       [](Widgets& w, float /*bad*/) {
         w.speck->scaleToFit({30, 30});
       }},
      {"Frame",
       [](Widgets& /*w*/, float bad) {
         Engine::current().frames().add("new.png", support::frameOf({bad, 1}));
       }},
      {"FrameOrigin",
       [](Widgets& /*w*/, float bad) {
         Engine::current().frames().add("new.png", {.size = {1, 1}, .kept = {0, 0, 1, 1}, .origin = {bad, 0}});
       }},
      {"Screen",
       [](Widgets& /*w*/, float bad) {
         (void)Engine(Engine::current().ports(), {bad, 640});
       }},
  };
  const std::pair<float, const char*> notFinite[] = {{nan, ""}, {infinity, ""}, {-infinity, ""}};
  // A font size is shown as it was given, the shortest text that reads back as it, never rounded.
  const std::pair<float, const char*> outOfRange[] = {
      {nan, ""},
      {infinity, ""},
      {-infinity, ""},
      {-std::numeric_limits<float>::denorm_min(), "-1e-45"},
      {-1, "-1"},
      {-0.1f, "-0.1"},
      {std::nextafter(maxFontSize, infinity), "100000.01"},
      {100000.5f, "100000.5"},
      {1234567, "1234567"},
      {largest, "3.4028235e+38"},
  };
  for (const Case& test : cases) {
    using Values = std::span<const std::pair<float, const char*>>;
    for (const auto& [bad, shown] : test.isFontSize ? Values(outOfRange) : Values(notFinite)) {
      SCOPED_TRACE(std::string(test.name) + " " + std::to_string(bad));
      Widgets untouched(scene);
      untouched.probe();
      const std::string probed = untouched.seen();
      Widgets widgets(scene);
      const std::string before = widgets.seen();
      try {
        test.set(widgets, bad);
        ADD_FAILURE() << "accepted";
      } catch (const std::invalid_argument& error) {
        if (std::isfinite(bad)) {
          EXPECT_EQ(error.what(), "a font size must be from 0 to 100000 points, not " + std::string(shown));
        } else {
          EXPECT_THAT(error.what(), HasSubstr(test.isFontSize ? "a font size must be finite" : "must be finite"));
        }
      }
      EXPECT_EQ(widgets.seen(), before);
      widgets.probe();
      EXPECT_EQ(widgets.seen(), probed);
      EXPECT_FALSE(frameNamed("new.png"));
      EXPECT_EQ(&Engine::current(), &world);
      scene.removeAllChildren();
    }
  }
}

// Rows and contents whose lengths add up past the largest float, and views longer than their content by as much, leave every node
// whose own box is finite at a finite place, and the scrolling finite.
TEST_F(Numbers, ListsAndScrollViewsHoldTheirPlacesWithinTheFloats) {
  struct Case {
    const char* name;
    void (*build)(Scene& own);
  };
  const Case cases[] = {
      {"ARowTooLongForAFloat",
       [](Scene& own) {
         auto* list = putIn<ListView>(own, {0, 0, 100, 100});
         addRow(*list, {100, 20});
         addRow(*list, {100, largest / 2}, {1, 4});
         addRow(*list, {100, 20});
       }},
      {"RowsTooLongTogether",
       [](Scene& own) {
         auto* list = putIn<ListView>(own, {0, 0, 100, 100});
         for (int row = 0; row < 3; ++row) addRow(*list, {100, largest});
         addRow(*list, {100, 20});
       }},
      {"RowsTooLongTogetherAcross",
       [](Scene& own) {
         auto* list = putIn<ListView>(own, {0, 0, 100, 100});
         list->setDirection(ScrollView::Direction::horizontal);
         list->setAlignment(ListView::Alignment::centre);
         for (int row = 0; row < 3; ++row) addRow(*list, {largest, 20});
         addRow(*list, {20, 20});
       }},
      {"RowsTallerThanTheirListByMoreThanAFloat",
       [](Scene& own) {
         auto* list = putIn<ListView>(own, {0, 0, 100, -largest});
         list->setDirection(ScrollView::Direction::horizontal);
         list->setAlignment(ListView::Alignment::centre);
         for (int row = 0; row < 3; ++row) addRow(*list, {20, largest});
       }},
      {"AViewShorterThanItsContentByMoreThanAFloat",
       [](Scene& own) {
         auto* view = putIn<ScrollView>(own, {0, 0, 100, -largest});
         view->setContentSize({100, largest});
         putIn(*view, {0, 0, 100, 20});
       }},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    const Engine inner(fake.ports());
    Scene& own = Engine::current().scene();
    test.build(own);
    auto& view = static_cast<ScrollView&>(*own.children().front());
    const auto expectFinite = [&view](const char* when) {
      SCOPED_TRACE(when);
      EXPECT_TRUE(std::isfinite(view.contentSize().width) && std::isfinite(view.contentSize().height));
      EXPECT_TRUE(std::isfinite(view.scrollLimit()));
      EXPECT_TRUE(std::isfinite(view.scrolled()));
      for (const auto& row : view.children()) {
        const Rect box = row->boundingBox();
        if (!std::isfinite(box.width) || !std::isfinite(box.height)) continue;
        const Vec2 place = row->toAncestor()({0, 0});
        EXPECT_TRUE(std::isfinite(row->position().x) && std::isfinite(row->position().y));
        EXPECT_TRUE(std::isfinite(place.x) && std::isfinite(place.y));
      }
    };
    expectFinite("built");
    view.scrollTo(view.scrollLimit());
    expectFinite("scrolled to the end");
    if (auto* list = dynamic_cast<ListView*>(&view)) {
      (void)list->children().front()->removeFromParent();
      list->arrange();
      expectFinite("arranged");
    }
  }
}

}  // namespace
}  // namespace engine
