#include "platform/sdl/canvas.h"

#include <gmock/gmock.h>

#include "engine/engine.h"
#include "engine/image_view.h"
#include "platform/sdl/art_files.h"
#include "support/art_folder.h"

namespace test {
namespace {

using engine::Clip;
using engine::HAlign;
using engine::Quad;
using engine::Rect;
using engine::VAlign;

/// Pixels of any other colour than those that have a letter are "?"; black is ".".
Pixels pixelsOf(const sdl::Canvas& canvas) {
  const auto letterOf = [](engine::Colour colour) {
    for (const char letter : std::string_view(".rgbymw")) {
      const auto [r, g, b] = colourOf(letter);
      if (std::abs(colour.r - r) + std::abs(colour.g - g) + std::abs(colour.b - b) < 10) return letter;
    }
    return '?';
  };
  Pixels rows(canvas.height());
  for (int y = 0; y < canvas.height(); ++y)
    for (int x = 0; x < canvas.width(); ++x) rows[y] += letterOf(canvas.pixel(x, y));
  return rows;
}

/// The box around all that is not black, from the top-left corner.
Rect inkOf(const sdl::Canvas& canvas) {
  std::optional<Rect> ink;
  for (int y = 0; y < canvas.height(); ++y) {
    for (int x = 0; x < canvas.width(); ++x) {
      const Rect pixel{static_cast<float>(x), static_cast<float>(y), 1, 1};
      if (canvas.pixel(x, y) != colourOf('.')) ink = ink.value_or(pixel).united(pixel);
    }
  }
  return ink.value_or(Rect{});
}

Quad flat(Rect area, char letter, engine::Opacity opacity = engine::opaque) {
  return {.corners = {{{area.x, area.maxY()}, {area.maxX(), area.maxY()}, {area.maxX(), area.y}, {area.x, area.y}}},
          .colour = colourOf(letter),
          .opacity = opacity};
}

struct Canvas : testing::Test {
  Canvas() {
    // No frame has an extruded edge.
    art.writePng("sheet.png", {"mmmmmmmmmmmm",  //
                               "mrgbmyrmgggm",  //
                               "mywwmwgmgggm",  //
                               "mmmmmwbmgggm",  //
                               "mmmmmmmmmmmm"});
    art.write("sheet.plist", frameList(plistDict("plain", plistEntry("frame", "{{1,1},{3,2}}")) +
                                       plistDict("rotated", plistEntry("frame", "{{5,1},{3,2}}") + "<key>rotated</key><true/>") +
                                       plistDict("trimmed", plistEntry("frame", "{{5,1},{3,2}}") + "<key>rotated</key><true/>" +
                                                                plistEntry("offset", "{0.5,0.5}") + plistEntry("sourceSize", "{4,3}")) +
                                       plistDict("green", plistEntry("frame", "{{8,1},{3,3}}"))));
    game.loadSheet("sheet");
    platform.sheets().finish();
  }

  /// Draws the image in the middle of a new canvas.
  Pixels shown(float width, float height, float scale = 1) {
    image->setPosition({width / 2, height / 2});
    sdl::Canvas canvas(platform, {0, 0, width, height}, scale);
    canvas.draw(game.scene().paint());
    return pixelsOf(canvas);
  }

  ArtFolder art;
  sdl::Platform platform{art.path()};
  engine::Engine game{platform.ports()};
  engine::ImageView* image = game.scene().addChild(std::make_unique<engine::ImageView>());
};

TEST_F(Canvas, FramesAreExactHoweverTheyArePackedMirroredOrTurned) {
  const struct {
    engine::Flip flip;
    float rotation;
    Pixels pixels;
  } cases[] = {
      {{}, 0, {"rgb", "yww"}},
      {{.horizontal = true}, 0, {"bgr", "wwy"}},
      {{.vertical = true}, 0, {"yww", "rgb"}},
      {{}, 180, {"wwy", "bgr"}},
      {{}, 90, {"yr", "wg", "wb"}},
      {{.horizontal = true}, -90, {"ry", "gw", "bw"}},
  };
  for (const char* frame : {"plain", "rotated"}) {
    for (const auto& [flip, rotation, pixels] : cases) {
      image->setFrame(frame);
      image->setFlip(flip);
      image->setRotation(rotation);
      EXPECT_EQ(shown(pixels[0].size(), pixels.size()), pixels) << frame;
    }
  }
}

TEST_F(Canvas, ATrimmedFrameKeepsItsPlace) {
  image->setFrame("trimmed");
  EXPECT_EQ(shown(4, 3), (Pixels{".rgb", ".yww", "...."}));
}

TEST_F(Canvas, ANineSliceHasNoSeamsAndNothingOfItsNeighbours) {
  image->setFrame("green");
  image->setNineSlice({1, 1, 1, 1}, {21.3f, 10.7f});
  for (const float scale : {1.f, 1.37f, 2.5f}) {
    for (const float rotation : {0.f, 90.f, 30.f}) {
      image->setRotation(rotation);
      for (const std::string& row : shown(30, 30, scale)) EXPECT_THAT(row, testing::MatchesRegex("\\.*g*\\.*")) << scale << ' ' << rotation;
      EXPECT_THAT(shown(30, 30, scale), testing::Contains(testing::HasSubstr("gggggggggg")));
    }
  }
}

TEST_F(Canvas, OpacityBlendsFramesAndFlatColours) {
  image->setFrame("green");
  image->setOpacity(128);
  engine::DrawList list = game.scene().paint();
  list.emplace_back(flat({2, 0, 1, 1}, 'r', 64));
  sdl::Canvas canvas(platform, {0, 0, 3, 1});
  canvas.draw(list, colourOf('b'));
  EXPECT_NEAR(canvas.pixel(0, 0).g, 128, 2);
  EXPECT_NEAR(canvas.pixel(0, 0).b, 127, 2);
  EXPECT_NEAR(canvas.pixel(2, 0).r, 64, 2);
  EXPECT_NEAR(canvas.pixel(2, 0).b, 191, 2);
}

TEST_F(Canvas, AClipHoldsUntilTheNextAndAnEmptyOneHidesAll) {
  const Rect all{10, 20, 4, 3};
  sdl::Canvas canvas(platform, all);
  canvas.draw({Clip{Rect{11, 20, 2, 2}}, flat(all, 'r'), Clip{Rect{11, 21, 0, 0}}, flat(all, 'b'), Clip{}, flat({13, 22, 5, 5}, 'g')});
  EXPECT_EQ(pixelsOf(canvas), (Pixels{"...g", ".rr.", ".rr."}));

  canvas.savePng(art / "saved.png");
  EXPECT_EQ(sdl::readImage(art / "saved.png")->row(1)[1], 0xFFFF0000);
}

TEST_F(Canvas, TextFollowsBothAlignmentsAndIsSnappedToPixels) {
  sdl::Canvas canvas(platform, {0, 0, 100, 100});
  const auto inkAt = [&](HAlign hAlign, VAlign vAlign, engine::Vec2 shift = {}) {
    canvas.draw({engine::TextRun{"国\n国国", {.size = 20}, {100, 100}, hAlign, vAlign, engine::Transform::translation(shift)}});
    return inkOf(canvas);
  };
  const Rect topLeft = inkAt(HAlign::left, VAlign::top);
  const Pixels crisp = pixelsOf(canvas);
  EXPECT_LT(topLeft.x, 5);
  EXPECT_LT(topLeft.y, 10);
  inkAt(HAlign::left, VAlign::top, {0.3f, -0.4f});
  EXPECT_EQ(pixelsOf(canvas), crisp);

  const float spare = 100 - platform.ports().text.measure("国\n国国", {.size = 20}).height;
  EXPECT_EQ(inkAt(HAlign::centre, VAlign::bottom), (Rect{topLeft.x + 30, topLeft.y + spare, topLeft.width, topLeft.height}));
  EXPECT_EQ(inkAt(HAlign::right, VAlign::centre), (Rect{topLeft.x + 60, topLeft.y + spare / 2, topLeft.width, topLeft.height}));
  // The short line moves by itself.
  EXPECT_GE(pixelsOf(canvas).at(topLeft.y + spare / 2 + 5).find_first_not_of('.'), 80);
}

}  // namespace
}  // namespace test
