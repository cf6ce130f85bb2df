// A canvas shows what a turned or slanted clip holds and nothing of the upright area around it: each pixel whose centre lies clear of
// every edge shows the colour that the draw list puts there, flat colours and frames alike, a text field's text stays in its box, and
// what lies within the clip is drawn as it is without one.

#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "engine/button.h"
#include "engine/engine.h"
#include "engine/image_view.h"
#include "engine/label.h"
#include "engine/scroll_view.h"
#include "engine/text_field.h"
#include "platform/sdl/canvas.h"
#include "platform/sdl/platform.h"
#include "support/art_folder.h"
#include "support/shown_at.h"

namespace test {
namespace {

using engine::Colour;
using engine::Rect;
using engine::Size;
using engine::Vec2;

constexpr Colour backdrop{40, 40, 40};

bool near(Colour a, Colour b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 12; }

struct TurnedClip : testing::Test {
  TurnedClip() {
    art.writePng("sheet.png", {"gggrgby",  //
                               "gggbymr",  //
                               "gggwrbg",  //
                               "...ymgr"});
    art.write("sheet.plist", frameList(plistDict("green", plistEntry("frame", "{{0,0},{3,3}}")) +
                                       plistDict("pattern", plistEntry("frame", "{{3,0},{4,4}}"))));
    game.loadSheet("sheet");
    platform.sheets().finish();
  }

  /// A view of 100 by 80, turned 30 degrees, scrolled within a content of 200 by 200.
  engine::ScrollView* view(engine::Node& parent, Vec2 position, float degrees = 30, Vec2 scale = {1, 1}) {
    auto* made = parent.addChild(std::make_unique<engine::ScrollView>());
    made->setAnchor({0, 0});
    made->setSize({100, 80});
    made->setPosition(position);
    made->setRotation(degrees);
    made->setScale(scale);
    made->setContentSize({200, 200});
    made->scrollTo(30);
    return made;
  }
  static engine::ColourLayer* layer(engine::Node& parent, Rect box, char letter) {
    auto* made = parent.addChild(std::make_unique<engine::ColourLayer>());
    made->setColour(colourOf(letter));
    made->setAnchor({0, 0});
    made->setPosition({box.x, box.y});
    made->setSize(box.size());
    return made;
  }

  /// Draws the scene on a canvas of 400 by 300 points at the scale, and counts the pixels clear of every edge, and of those the
  /// pixels that do not show what the list puts at their centres: the last colour that shows there, a frame's as its picture's
  /// green, or the backdrop.
  std::pair<int, int> pixelsAgainstTheList(float scale) {
    const Rect area{0, 0, 400, 300};
    sdl::Canvas canvas(platform, area, scale);
    const engine::DrawList& list = game.scene().paint();
    canvas.draw(list, backdrop);
    int clear = 0;
    int differing = 0;
    for (int y = 0; y < canvas.height(); ++y) {
      for (int x = 0; x < canvas.width(); ++x) {
        const Vec2 point{area.x + (static_cast<float>(x) + 0.5f) / scale, area.maxY() - (static_cast<float>(y) + 0.5f) / scale};
        const support::Shown shown = support::shownAt(list, point, 1.5f / scale, true);
        if (shown.unsure) continue;
        ++clear;
        Colour expected = shown.colours.empty() ? backdrop : shown.colours.back();
        if (expected == Colour{}) expected = colourOf('g');
        if (!near(canvas.pixel(x, y), expected)) ++differing;
      }
    }
    return {clear, differing};
  }

  ArtFolder art;
  sdl::Platform platform{art.path()};
  engine::Engine game{platform.ports()};
  engine::Scene& scene = game.scene();
};

TEST_F(TurnedClip, EachPixelShowsWhatTheListPutsThere) {
  struct Case {
    const char* name;
    std::function<void(TurnedClip&)> build;
  };
  const Case cases[] = {
      {"AViewTurnedInTheScene",
       [](TurnedClip& test) {
         test.layer(test.scene, {0, 0, 400, 300}, 'b');
         test.layer(*test.view(test.scene, {150, 60}), {-60, -60, 320, 320}, 'r');
         // Drawn after the view, over the corner below it, without its clip.
         test.layer(test.scene, {100, 20, 120, 60}, 'y');
       }},
      {"AListInATurnedButtonsCaption",
       [](TurnedClip& test) {
         auto* button = test.scene.addChild(std::make_unique<engine::Button>());
         button->setButtonSize({200, 200});
         // A caption that shows no ink over the list.
         button->setCaptionText(" ");
         button->setPosition({200, 150});
         button->setRotation(30);
         auto* list = button->caption()->addChild(std::make_unique<engine::ListView>());
         list->setSize({80, 120});
         list->setPosition({-40, -60});
         for (int row = 0; row < 20; ++row) layer(*list, {0, 0, 160, 30}, row % 2 == 0 ? 'r' : 'y');
         list->scrollTo(45);
       }},
      {"AViewTurnedWithinASlantedView",
       [](TurnedClip& test) {
         auto* panel = test.scene.addChild(std::make_unique<engine::Panel>());
         panel->setPosition({120, 40});
         panel->setScale({1.6f, 1.2f});
         engine::ScrollView* outer = test.view(*panel, {0, 0}, -20);
         test.layer(*outer, {-40, -40, 60, 300}, 'y');
         test.layer(*test.view(*outer, {30, 20}, 50, {-1, 1}), {-100, -100, 320, 320}, 'r');
       }},
      {"AFrameInATurnedView",
       [](TurnedClip& test) {
         auto* image = test.view(test.scene, {150, 60}, 40)->addChild(std::make_unique<engine::ImageView>());
         image->setFrame("green");
         image->setNineSlice({1, 1, 1, 1}, {300, 300});
         image->setPosition({50, 40});
       }},
  };
  for (const Case& each : cases) {
    for (const float scale : {1.f, 1.5f}) {
      SCOPED_TRACE(std::string(each.name) + " at scale " + std::to_string(scale));
      each.build(*this);
      const auto [clear, differing] = pixelsAgainstTheList(scale);
      EXPECT_GT(clear, 100'000 * scale * scale);
      EXPECT_EQ(differing, 0);
      scene.removeAllChildren();
    }
  }
}

// Within a turned clip, a picture shows the texels that it shows without the clip, each where it lies.
TEST_F(TurnedClip, APictureShowsWithinTheClipWhatItShowsWithout) {
  auto* image = view(scene, {150, 60}, 35, {1.2f, 0.8f})->addChild(std::make_unique<engine::ImageView>());
  image->setFrame("pattern");
  image->setScale({60, 60});
  image->setRotation(-20);
  image->setPosition({50, 40});
  const engine::DrawList& list = scene.paint();
  engine::DrawList unclipped;
  for (const auto& item : list) unclipped.push_back(std::holds_alternative<engine::Clip>(item) ? engine::Clip{} : item);
  sdl::Canvas clippedCanvas(platform, {0, 0, 400, 300});
  sdl::Canvas wholeCanvas(platform, {0, 0, 400, 300});
  clippedCanvas.draw(list, backdrop);
  wholeCanvas.draw(unclipped, backdrop);
  int compared = 0;
  int differing = 0;
  for (int y = 0; y < 300; ++y) {
    for (int x = 0; x < 400; ++x) {
      const support::Shown shown = support::shownAt(list, {static_cast<float>(x) + 0.5f, 299.5f - static_cast<float>(y)}, 1.5f, true);
      if (shown.unsure || shown.colours.empty()) continue;
      ++compared;
      if (clippedCanvas.pixel(x, y) != wholeCanvas.pixel(x, y)) ++differing;
    }
  }
  EXPECT_GT(compared, 5'000);
  EXPECT_EQ(differing, 0);
}

// A turned view within an upright one that it covers shows in every pixel of the upright one's area, its first and last rows and
// columns too.
TEST_F(TurnedClip, ATurnedViewShowsToTheEdgesOfAnUprightOneAroundIt) {
  layer(scene, {0, 0, 400, 300}, 'b');
  const Rect upright{150, 100, 100, 80};
  auto* around = scene.addChild(std::make_unique<engine::ScrollView>());
  around->setAnchor({0, 0});
  around->setPosition({upright.x, upright.y});
  around->setSize(upright.size());
  around->setContentSize(upright.size());
  engine::ScrollView* turned = view(*around, {0, 0}, 30, {3, 3});
  // Its middle over the upright one's.
  turned->setPosition(Vec2{upright.x + upright.width / 2, upright.y + upright.height / 2} - turned->toAncestor()({50, 40}));
  layer(*turned, {-60, -60, 320, 320}, 'r');
  for (const float scale : {1.f, 1.5f}) {
    SCOPED_TRACE("at scale " + std::to_string(scale));
    sdl::Canvas canvas(platform, {0, 0, 400, 300}, scale);
    canvas.draw(scene.paint(), backdrop);
    int shown = 0;
    int differing = 0;
    for (int y = 0; y < canvas.height(); ++y) {
      for (int x = 0; x < canvas.width(); ++x) {
        const Vec2 point{(static_cast<float>(x) + 0.5f) / scale, 300 - (static_cast<float>(y) + 0.5f) / scale};
        if (!upright.contains(point)) continue;
        ++shown;
        if (canvas.pixel(x, y) != colourOf('r')) ++differing;
      }
    }
    EXPECT_EQ(shown, static_cast<int>(upright.width * upright.height * scale * scale));
    EXPECT_EQ(differing, 0);
  }
}

// A view that its clips leave nothing of shows nothing, though the upright area around it does not vanish: one squashed flat, and
// one that lies wholly outside the turned view that holds it, within the upright area around that view.
TEST_F(TurnedClip, AViewThatItsClipsLeaveNothingOfShowsNothing) {
  const struct {
    const char* what;
    std::function<engine::ScrollView*(TurnedClip&)> build;
  } cases[] = {
      {"squashed flat",
       [](TurnedClip& test) {
         return test.view(test.scene, {150, 60}, 30, {1, 0});
       }},
      {"outside the turned view around it",
       [](TurnedClip& test) {
         engine::ScrollView* outer = test.view(test.scene, {150, 60}, 30);
         // Upright in the scene, 10 by 8, in the lower left corner of the outer view's upright area, which lies outside the outer view.
         engine::ScrollView* inner = test.view(*outer, {0, 0}, -30, {0.1f, 0.1f});
         const Rect corner = outer->toAncestor().bounds(Rect::of(outer->size()));
         const auto at = [&](Vec2 position) {
           inner->setPosition(position);
           return inner->toAncestor()({0, 0});
         };
         const Vec2 origin = at({0, 0});
         const Vec2 across = at({1, 0}) - origin;
         const Vec2 up = at({0, 1}) - origin;
         const Vec2 wanted = Vec2{corner.x + 1, corner.y + 1} - origin;
         const float determinant = across.x * up.y - across.y * up.x;
         inner->setPosition({(wanted.x * up.y - wanted.y * up.x) / determinant, (across.x * wanted.y - across.y * wanted.x) / determinant});
         return inner;
       }},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.what);
    layer(scene, {0, 0, 400, 300}, 'b');
    engine::ScrollView* view = each.build(*this);
    layer(*view, {-60, -60, 320, 320}, 'r');
    const Rect around = view->toAncestor().bounds(Rect::of(view->size()));
    ASSERT_GT(around.width * around.height, 0);
    sdl::Canvas canvas(platform, {0, 0, 400, 300});
    canvas.draw(scene.paint(), backdrop);
    int red = 0;
    for (int y = 0; y < canvas.height(); ++y) {
      for (int x = 0; x < canvas.width(); ++x) red += canvas.pixel(x, y) == colourOf('b') ? 0 : 1;
    }
    EXPECT_EQ(red, 0);
    scene.removeAllChildren();
  }
}

// The corner of the upright area around a view turned 30 degrees, 4 points within it, lies outside the view: it shows what lies
// under the view, and the middle of the view shows the view's child.
TEST_F(TurnedClip, TheCornersAroundATurnedViewShowWhatLiesUnderIt) {
  layer(scene, {0, 0, 400, 300}, 'b');
  engine::ScrollView* turned = view(scene, {150, 60});
  layer(*turned, {-60, -60, 320, 320}, 'r');
  const Rect around = turned->toAncestor().bounds(Rect::of(turned->size()));
  sdl::Canvas canvas(platform, {0, 0, 400, 300});
  canvas.draw(scene.paint(), backdrop);
  const auto pixelAt = [&](Vec2 point) { return canvas.pixel(static_cast<int>(point.x), static_cast<int>(300 - point.y)); };
  EXPECT_EQ(pixelAt({around.x + 4, around.y + 4}), colourOf('b'));
  EXPECT_EQ(pixelAt({around.maxX() - 4, around.maxY() - 4}), colourOf('b'));
  EXPECT_EQ(pixelAt(turned->toAncestor()({50, 40})), colourOf('r'));
}

// A turned text field's text, higher than the field and longer, shows within the field's box and nowhere else.
TEST_F(TurnedClip, ATurnedTextFieldsTextStaysInItsBox) {
  auto* field = scene.addChild(std::make_unique<engine::TextField>(40.f));
  field->setSize({200, 16});
  field->setPosition({200, 150});
  field->setRotation(30);
  field->setColour(colourOf('w'));
  field->setText("一行很长很长很长很长很长很长很长很长很长很长很长的字");
  sdl::Canvas canvas(platform, {0, 0, 400, 300});
  canvas.draw(scene.paint(), backdrop);
  int inside = 0;
  int outside = 0;
  const engine::Transform toScene = field->toAncestor();
  for (int y = 0; y < canvas.height(); ++y) {
    for (int x = 0; x < canvas.width(); ++x) {
      if (near(canvas.pixel(x, y), backdrop)) continue;
      const int side = support::shown::side(toScene, field->size(), {static_cast<float>(x) + 0.5f, 299.5f - static_cast<float>(y)}, 1.5f);
      if (side > 0) ++inside;
      if (side < 0) ++outside;
    }
  }
  EXPECT_GT(inside, 500);
  EXPECT_EQ(outside, 0);
}

}  // namespace
}  // namespace test
