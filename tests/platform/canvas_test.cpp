/*
 * Draws small pictures, text and flat quads on a canvas and reads the pixels back as letters,
 * boxes of ink or counts of differing pixels. Both fixtures write their own sheets into an art
 * folder, load them into an engine on the SDL platform and finish the loading before anything is
 * drawn. Pictures go through the scene, whose paint gives the draw list, while text and most flat
 * quads are put into a list by hand. What is expected is either spelled out pixel by pixel or
 * drawn a second time in a simpler way.
 */
#include "platform/sdl/canvas.h"

#include <gmock/gmock.h>

#include <limits>
#include <string>
#include <utility>

#include "engine/engine.h"
#include "engine/image_view.h"
#include "engine/loading_bar.h"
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
  // The differences of the three channels are added up and must stay below 10. A colour off by 3,
  // 3 and 3 still gets its letter; one off by 4, 3 and 3 becomes "?".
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
  // Stays empty until the first pixel that is not exactly black, then grows to take in each
  // further one. Unlike the letters it allows no tolerance, so the faint edge of a glyph counts as
  // ink. An all-black canvas gives an empty box.
  std::optional<Rect> ink;
  for (int y = 0; y < canvas.height(); ++y) {
    for (int x = 0; x < canvas.width(); ++x) {
      const Rect pixel{static_cast<float>(x), static_cast<float>(y), 1, 1};
      if (canvas.pixel(x, y) != colourOf('.')) ink = ink.value_or(pixel).united(pixel);
    }
  }
  return ink.value_or(Rect{});
}

// The corners run from the top left clockwise. Heights grow upwards, so the top edge is at maxY.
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
    // A rotated frame is listed with its upright size but lies turned clockwise in the sheet: the
    // 3 by 2 at 5,1 fills two columns and three rows, with "rgb" running down the right one.
    // Magenta surrounds the frames, so a texel read from outside one shows up as "m" or "?".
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
    // The scale changes the number of pixels, not of points: 30 by 30 points at 2.5 give 75 rows
    // of 75 letters.
    sdl::Canvas canvas(platform, {0, 0, width, height}, scale);
    canvas.draw(game.scene().paint());
    return pixelsOf(canvas);
  }

  // The order matters: the platform needs the folder's path, the engine the platform's ports, and
  // the image the engine's scene. The constructor's body writes the sheet only after all of them
  // exist.
  ArtFolder art;
  sdl::Platform platform{art.path()};
  engine::Engine game{platform.ports()};
  engine::ImageView* image = game.scene().addChild(std::make_unique<engine::ImageView>());
};

// A turn of 90 is clockwise, which takes the top row "rgb" to the right column, read downwards. In
// the last case the mirrored "bgr" is turned the other way and stands in the left column, read
// upwards.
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
      // The canvas takes its size from the expected letters, so the pictures turned by 90 get one
      // of 2 by 3.
      EXPECT_EQ(shown(pixels[0].size(), pixels.size()), pixels) << frame;
    }
  }
}

TEST_F(Canvas, ATrimmedFrameKeepsItsPlace) {
  image->setFrame("trimmed");
  // The kept 3 by 2 leaves one column and one row spare in the source of 4 by 3. The offset of
  // half a pixel right and up puts them wholly at the left and the bottom.
  EXPECT_EQ(shown(4, 3), (Pixels{".rgb", ".yww", "...."}));
}

TEST_F(Canvas, ANineSliceHasNoSeamsAndNothingOfItsNeighbours) {
  image->setFrame("green");
  // Of the 3 by 3 frame only the middle texel stretches both ways. The fractional size and the
  // scales put the joins between pixels, where a seam would show.
  image->setNineSlice({1, 1, 1, 1}, {21.3f, 10.7f});
  for (const float scale : {1.f, 1.37f, 2.5f}) {
    for (const float rotation : {0.f, 90.f, 30.f}) {
      image->setRotation(rotation);
      // One unbroken run of green with black on both sides. A seam, a neighbour's magenta or a
      // half-covered pixel would put another letter into the row.
      for (const std::string& row : shown(30, 30, scale)) EXPECT_THAT(row, testing::MatchesRegex("\\.*g*\\.*")) << scale << ' ' << rotation;
      // An all-black row passes the pattern above too, so some row must hold ten greens together.
      EXPECT_THAT(shown(30, 30, scale), testing::Contains(testing::HasSubstr("gggggggggg")));
    }
  }
}

// A canvas that no picture can be, and a pixel off it, are refused with what was asked for, as it was given.
TEST_F(Canvas, RefusesASizeOrAPixelThatItCannotHoldAndSaysWhich) {
  const struct {
    Rect area;
    float scale;
    // The pixels come first, then the request. In the seventh case 0.3 by 2.5 points at scale 0.5
    // come to 0.15 by 1.25 pixels, which are named as 0x1. The huge and the NaN sizes fit no
    // integer, yet the message has to name them.
    const char* pixels;
  } sizes[] = {
      {{0, 0, 0, 10}, 1, "0x10: 0 by 10 points at scale 1"},
      {{0, 0, 10, 0.4f}, 1, "10x0: 10 by 0.4 points at scale 1"},
      {{0, 0, 16'385, 1}, 1, "16385x1: 16385 by 1 points at scale 1"},
      {{0, 0, 10, 1}, 1'234'567, "12345670x1234567: 10 by 1 points at scale 1234567"},
      {{0, 0, 1, 1}, 1e30f, "1e+30x1e+30: 1 by 1 points at scale 1e+30"},
      {{0, 0, 1, 1}, -2, "-2x-2: 1 by 1 points at scale -2"},
      {{0, 0, 0.3f, 2.5f}, 0.5f, "0x1: 0.3 by 2.5 points at scale 0.5"},
      {{0, 0, 1, 1}, std::numeric_limits<float>::quiet_NaN(), "nanxnan: 1 by 1 points at scale nan"},
  };
  for (const auto& [area, scale, pixels] : sizes) {
    try {
      sdl::Canvas(platform, area, scale);
      // Reached only if the constructor did not throw.
      ADD_FAILURE() << "taken: " << pixels;
    } catch (const std::runtime_error& error) {
      EXPECT_EQ(error.what(), "a canvas must be from 1 to 16384 pixels wide and high, not " + std::string(pixels));
    }
  }
  const sdl::Canvas canvas(platform, {0, 0, 4, 3});
  // One step beyond each side of a canvas whose pixels run from 0,0 to 3,2, then the extremes of
  // int, for which an index worked out before the check would overflow.
  for (const auto& [x, y] : {std::pair{-1, 0}, std::pair{4, 0}, std::pair{0, 3}, std::pair{3, -1},
                             std::pair{std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}}) {
    try {
      (void)canvas.pixel(x, y);
      ADD_FAILURE() << "taken: " << x << ',' << y;
    } catch (const std::out_of_range& error) {
      EXPECT_EQ(error.what(), "the pixel " + std::to_string(x) + ',' + std::to_string(y) + " is not on the canvas of 4x3");
    }
  }
  // The last pixel within the limits is readable, and black before anything is drawn.
  EXPECT_EQ(canvas.pixel(3, 2), colourOf('.'));
}

// A picture far larger than the canvas is cut to the texels in view, those at its edges too, each a part of which shows: here the
// canvas lies inside the first texel.
TEST_F(Canvas, APictureFarLargerThanTheCanvasShowsTheTexelsAtItsEdges) {
  image->setFrame("plain");
  image->setAnchor({0, 0});
  image->setScale({100, 100});
  // Each texel is 100 points wide and high, and the anchor makes this the bottom-left corner. The
  // red texel, first in the top row, spans -40 to 60 across and -50 to 50 up, so it covers the
  // whole canvas.
  image->setPosition({-40, -150});
  sdl::Canvas canvas(platform, {0, 0, 10, 10});
  canvas.draw(game.scene().paint());
  EXPECT_EQ(pixelsOf(canvas), Pixels(10, "rrrrrrrrrr"));
}

TEST_F(Canvas, OpacityBlendsFramesAndFlatColours) {
  image->setFrame("green");
  // The image stands at the origin by its middle, so it covers pixel 0 but not pixel 2. There 128
  // of 255 green leaves 127 of the blue backdrop, while in pixel 2 the red quad's 64 leaves 191.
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
  // The first clip lets red through in the two middle columns of the lower two rows, and the empty
  // one hides blue altogether. The default clip lifts the limit, so green reaches the top-right
  // pixel and is cut only by the canvas.
  canvas.draw({Clip{Rect{11, 20, 2, 2}}, flat(all, 'r'), Clip{Rect{11, 21, 0, 0}}, flat(all, 'b'), Clip{}, flat({13, 22, 5, 5}, 'g')});
  EXPECT_EQ(pixelsOf(canvas), (Pixels{"...g", ".rr.", ".rr."}));

  canvas.savePng(art / "saved.png");
  // The second pixel of the second row is red, written as alpha, red, green and blue.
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
  // Shifts of less than half a pixel round to none, so the letters must equal those kept from the
  // first draw.
  inkAt(HAlign::left, VAlign::top, {0.3f, -0.4f});
  EXPECT_EQ(pixelsOf(canvas), crisp);

  // What the box of 100 has left over in height. Bottom alignment moves the ink by all of it,
  // centre alignment by half.
  const float spare = 100 - platform.ports().text.measure("国\n国国", {.size = 20}).height;
  // The longer line is two glyphs of 20 wide, which leaves 60 across: 30 when centred, 60 when at
  // the right.
  EXPECT_EQ(inkAt(HAlign::centre, VAlign::bottom), (Rect{topLeft.x + 30, topLeft.y + spare, topLeft.width, topLeft.height}));
  // This has to be the last draw, because the check after it reads the canvas as it was left.
  EXPECT_EQ(inkAt(HAlign::right, VAlign::centre), (Rect{topLeft.x + 60, topLeft.y + spare / 2, topLeft.width, topLeft.height}));
  // The short line moves by itself.
  EXPECT_GE(pixelsOf(canvas).at(topLeft.y + spare / 2 + 5).find_first_not_of('.'), 80);
}

/// Each pixel's colour, a row after another.
std::vector<engine::Colour> colours(const sdl::Canvas& canvas) {
  std::vector<engine::Colour> all;
  for (int y = 0; y < canvas.height(); ++y)
    for (int x = 0; x < canvas.width(); ++x) all.push_back(canvas.pixel(x, y));
  return all;
}

// A canvas drawn on again shows what a new one shows of the same list, whatever it showed before and whatever its backdrop was:
// flat colours, frames and text, upright, scaled or turned, clipped or reaching past its edges.
TEST_F(Canvas, ADrawShowsNothingOfTheOneBefore) {
  const Rect all{0, 0, 60, 40};
  image->setFrame("green");
  image->setPosition({20.4f, 14.6f});
  image->setScale({5.3f, 2.1f});
  image->setRotation(17);
  const engine::DrawList frame = game.scene().paint();
  const auto text = [](engine::Transform transform) {
    return engine::TextRun{"国 ok\n行会", {.size = 13}, {60, 40}, HAlign::left, VAlign::top, transform};
  };
  const engine::DrawList lists[] = {
      {},
      {flat(all, 'r')},
      {flat({10.5f, 3.2f, 7, 9}, 'g', 200), flat({57, 37, 5, 5}, 'b')},
      {Clip{Rect{5, 5, 10, 10}}, flat(all, 'y'), Clip{}, flat({-3, -3, 4, 4}, 'w')},
      frame,
      {text(engine::Transform::translation({1.3f, 0.6f}))},
      {text(engine::Transform{.a = 0.9f, .b = 0.4f, .c = -0.4f, .d = 0.9f, .tx = 20, .ty = -5})},
      {text(engine::Transform{.a = 1.7f, .d = 1.7f, .tx = -9, .ty = -30})},
  };
  for (const engine::Colour before : {colourOf('.'), colourOf('b')}) {
    for (std::size_t first = 0; first < std::size(lists); ++first) {
      // Each list follows each other one, and itself, over both backdrops: 8 by 8 by 2 pairs. The
      // empty list is among them, so drawing nothing must wipe the canvas as well.
      for (std::size_t second = 0; second < std::size(lists); ++second) {
        sdl::Canvas again(platform, all);
        again.draw(lists[first], before);
        again.draw(lists[second]);
        sdl::Canvas fresh(platform, all);
        fresh.draw(lists[second]);
        EXPECT_EQ(colours(again), colours(fresh)) << first << " then " << second;
      }
    }
  }
}

// Far taller than the canvas, so that only a part of its picture is drawn: at the size asked, however long the text is.
TEST_F(Canvas, ALongTextShowsTheLinesInViewAsAShortOneDoes) {
  const struct {
    std::size_t lines;
    float scale;
  } cases[] = {{40, 1}, {30'000, 1}, {30'000, 2}};
  for (const auto& [lines, scale] : cases) {
    // About 1 MB for 30,000 lines, each of its own.
    std::vector<std::string> texts;
    std::string tall;
    for (std::size_t line = 0; line < lines; ++line) {
      // The number makes each line unlike the others and the tail of 0 to 6 letters varies its
      // width, so a wrong line in view is noticed.
      texts.push_back("第" + std::to_string(line) + "行：今晚八点行会战 ok " + std::string(line % 7, 'j'));
      (tall += texts.back()) += '\n';
    }
    // A newline left at the end would add an empty line to the text.
    tall.pop_back();
    const engine::TextStyle style{.size = 20};
    const float lineHeight = platform.ports().text.measure("国", style).height;
    const float height = lineHeight * static_cast<float>(lines);
    sdl::Canvas canvas(platform, {0, 0, 150, 100}, scale);
    const auto drawn = [&](std::string_view text, float boxHeight, float shift) {
      const engine::TextRun run{text, style, {150, boxHeight}, HAlign::left, VAlign::top, engine::Transform::translation({3, shift})};
      canvas.draw({Clip{Rect{0, 0, 150, 100}}, run});
      return pixelsOf(canvas);
    };
    const std::size_t first = lines - 9;
    const Pixels part = drawn(tall, height, 100 - height + static_cast<float>(first) * lineHeight);
    std::string inView = texts[first];
    // Five lines have to fill the canvas's 100 points, since the long text goes on below them and
    // the short one does not.
    for (std::size_t line = first + 1; line < first + 5; ++line) (inView += '\n') += texts[line];
    EXPECT_EQ(part, drawn(inView, 5 * lineHeight, 100 - 5 * lineHeight)) << lines << " lines at " << scale;
    // Two blank canvases would be equal too, so the part must differ from an empty text.
    EXPECT_NE(part, drawn("", 5 * lineHeight, 0)) << lines << " lines at " << scale;
  }
}

// A long text at a size whose line height is no whole number ends where its box does: drawn with the bottom of its box on the
// canvas's, its last line shows whole, as it does alone in a box of one line, to a pixel.
TEST_F(Canvas, TheLastLineOfALongTextEndsWithItsBox) {
  const struct {
    float size;
    std::size_t lines;
    float scale;
  } cases[] = {{20.5f, 10'000, 1}, {19.3f, 22'000, 1}, {13.37f, 20'000, 2}, {20.5f, 200'000, 1}};
  for (const auto& each : cases) {
    const auto [size, lines, scale] = each;
    const engine::TextStyle style{.size = size};
    std::string tall;
    for (std::size_t line = 1; line < lines; ++line) tall += "行\n";
    // Only the last line has this second glyph, so an earlier line in its place cannot pass for
    // it.
    tall += "行会";
    const float lineHeight = platform.ports().text.measure("行会", style).height;
    // A line's height in whole pixels and one row more: a height of 23.4 at scale 2 gives 47 and
    // 1, so 48 rows.
    const int bandHeight = static_cast<int>(std::ceil(lineHeight * scale)) + 1;
    sdl::Canvas canvas(platform, {0, 0, 100, 60}, scale);
    const auto bottomRows = [&](std::string_view text, float boxHeight) {
      canvas.draw({engine::TextRun{text, style, {100, boxHeight}, HAlign::left, VAlign::top, engine::Transform::translation({3, 0})}});
      const Pixels pixels = pixelsOf(canvas);
      return Pixels(pixels.end() - bandHeight, pixels.end());
    };
    const Pixels alone = bottomRows("行会", lineHeight);
    const Pixels last = bottomRows(tall, platform.ports().text.measure(tall, style).height);
    // Some ink must show in the band, or the comparison below would hold for two empty ones.
    ASSERT_NE(alone, Pixels(alone.size(), std::string(alone.front().size(), '.')));
    // The one a pixel higher or lower, within what a box of that height can be.
    const auto shifted = [](Pixels rows, int by) {
      // A negative step moves the rows up and a positive one down, with a blank row filling the
      // gap, so the size stays the same.
      const std::string blank(rows.front().size(), '.');
      if (by < 0) rows.erase(rows.begin()), rows.push_back(blank);
      if (by > 0) rows.pop_back(), rows.insert(rows.begin(), blank);
      return rows;
    };
    EXPECT_TRUE(last == alone || last == shifted(alone, -1) || last == shifted(alone, 1)) << lines << " lines at " << size << " points";
  }
}

/// Margins that the packer trimmed off a picture, in pixels.
struct Trim {
  int left = 0, top = 0, right = 0, bottom = 0;
};

/// How a picture is drawn: the widget that shows it, and how it lies.
struct Showing {
  enum class Shape : std::uint8_t { natural, nineSlice, bar } shape = Shape::natural;
  // Multiplies the widget's own size: the bar of 7 by 6 at 15 by 9 becomes 105 by 54 points.
  engine::Vec2 scale{12, 7};
  engine::Flip flip;
  float rotation = 0;
  engine::Vec2 place{110, 60};
};

/// The pixels in which two canvases of the same size differ.
int differing(const sdl::Canvas& one, const sdl::Canvas& other) {
  // Exact, with no tolerance. The second canvas must be at least as large as the first, or reading
  // its pixels throws.
  int count = 0;
  for (int y = 0; y < one.height(); ++y)
    for (int x = 0; x < one.width(); ++x) count += one.pixel(x, y) != other.pixel(x, y);
  return count;
}

using Shape = Showing::Shape;

/// Scaled, stretched, sliced, cut short, turned and mirrored, at whole and fractional places.
const struct {
  const char* name;
  Trim trim;
  // Whether the trimmed copy lies turned in the sheet; the whole one never does.
  bool rotated;
  Showing showing;
} showings[] = {
    {"magnified, left", {.left = 2}, false, {}},
    {"magnified, all sides", {2, 1, 1, 2}, false, {}},
    {"top and right", {.top = 1, .right = 1}, false, {}},
    {"turned in the sheet", {2, 1, 1, 2}, true, {}},
    {"turned in the sheet, bottom", {.bottom = 2}, true, {}},
    {"mirrored", {2, 1, 0, 2}, false, {.flip = {.horizontal = true, .vertical = true}}},
    {"turned on screen", {2, 1, 1, 2}, true, {.flip = {.horizontal = true}, .rotation = 90}},
    {"unevenly magnified", {2, 1, 1, 2}, false, {.scale = {5.5f, 3.25f}}},
    {"natural size at a fractional place", {2, 1, 1, 2}, false, {.scale = {1, 1}, .place = {110.3f, 60.6f}}},
    {"shrunk a little", {2, 1, 1, 2}, false, {.scale = {0.955f, 0.94f}, .place = {110.4f, 60.2f}}},
    {"stretched at a fractional place", {2, 1, 1, 2}, true, {.scale = {3.37f, 2.71f}, .place = {110.45f, 60.55f}}},
    {"slanted", {2, 1, 1, 2}, false, {.scale = {6, 5}, .rotation = 30}},
    {"slanted, turned in the sheet", {2, 0, 1, 2}, true, {.scale = {4.3f, 3.1f}, .rotation = -20, .place = {110.2f, 60.7f}}},
    {"nine-slice", {2, 1, 1, 2}, false, {.shape = Shape::nineSlice, .scale = {6, 5}}},
    {"nine-slice at a fractional scale", {2, 1, 1, 2}, false, {.shape = Shape::nineSlice, .scale = {2.3f, 1.9f}, .place = {110.5f, 60.3f}}},
    {"nine-slice cut where it was trimmed, turned and mirrored",
     {2, 0, 1, 2},
     true,
     {.shape = Shape::nineSlice, .scale = {5, 6}, .flip = {.vertical = true}}},
    {"bar", {2, 1, 1, 2}, false, {.shape = Shape::bar, .scale = {15, 9}}},
    {"bar at a fractional scale", {2, 1, 1, 2}, true, {.shape = Shape::bar, .scale = {4.7f, 3.3f}, .place = {110.6f, 60.1f}}},
};

struct Pictures : testing::Test {
  /// Loads a new sheet with a picture as "whole" and what the packer kept of it as "trimmed", and says the sheet's name, with
  /// which their names begin. The picture's invisible pixels are of the colour `unseen`.
  std::string pack(Trim trim, bool rotated, engine::Colour unseen = colourOf('.')) {
    // A new name for each call keeps the frames of earlier sheets apart from these in the one
    // engine.
    std::string name = "sheet" + std::to_string(++sheets);
    // The middle of the picture, 4 by 3: at the sheet's corner, turned beside it, and once more with its margins of 2, 1, 1
    // and 2, from which the untrimmed picture is cut.
    art.writePng(name + ".png",
                 {"rgbwmbyr",  //
                  "ywrgmgwg",  //
                  "bgwymwrb",  //
                  "mmmmmygw",  //
                  "mmmmmmmm",  //
                  "_______m",  //
                  "__rgbw_m",  //
                  "__ywrg_m",  //
                  "__bgwy_m",  //
                  "_______m",  //
                  "_______m"},
                 unseen);
    // The sheet has room for margins of at most 2, 1, 1 and 2. Larger ones would take in the
    // magenta around the whole picture or reach off the sheet.
    const auto [left, top, right, bottom] = trim;
    const auto pair = [](auto x, auto y) {
      std::string text(1, '{');
      text += std::to_string(x);
      text += ',';
      text += std::to_string(y);
      return text + '}';
    };
    const std::string size = pair(4 + left + right, 3 + top + bottom);
    const std::string kept =
        rotated ? plistEntry("frame", "{{5,0},{4,3}}") + "<key>rotated</key><true/>" : plistEntry("frame", "{{0,0},{4,3}}");
    std::string whole(1, '{');
    // Margins of 2, 1, 1 and 2 give the frame {{0,5},{7,6}}; without margins it is {{2,6},{4,3}},
    // the middle alone.
    whole += pair(2 - left, 6 - top);
    whole += ',';
    whole += size;
    whole += '}';
    // The offset is how far the middle of what was kept lies from the picture's own, right and up.
    // Margins of 2, 1, 1 and 2 give 0.5 and 0.5; dividing by a float keeps the half.
    art.write(name + ".plist",
              frameList(plistDict(name + ".whole", plistEntry("frame", whole)) +
                        plistDict(name + ".trimmed", kept + plistEntry("offset", pair((left - right) / 2.f, (bottom - top) / 2.f)) +
                                                         plistEntry("sourceSize", size))));
    game.loadSheet(name);
    platform.sheets().finish();
    return name;
  }

  std::unique_ptr<sdl::Canvas> shown(const std::string& frame, const Showing& showing) {
    std::unique_ptr<engine::PictureWidget> widget;
    if (showing.shape == Shape::bar) {
      auto bar = std::make_unique<engine::LoadingBar>();
      bar->setFrame(frame);
      bar->setSize({7, 6});
      // 65 percent of 7 is 4.55, so the cut falls inside a texel.
      bar->setPercent(65);
      widget = std::move(bar);
    } else {
      auto image = std::make_unique<engine::ImageView>();
      image->setFrame(frame);
      // The part that stretches starts 3 from the left, past the trimmed margin of 2, so that
      // margin lies within the unstretched border.
      if (showing.shape == Shape::nineSlice) image->setNineSlice({3, 2, 2, 1}, {16, 9});
      widget = std::move(image);
    }
    widget->setFlip(showing.flip);
    widget->setRotation(showing.rotation);
    widget->setScale(showing.scale);
    widget->setPosition(showing.place);
    // The scene takes ownership, and the plain pointer is kept only to take the widget out again.
    engine::Node* const shownNode = game.scene().addChild(std::move(widget));
    auto canvas = std::make_unique<sdl::Canvas>(platform, Rect{0, 0, 220, 120});
    canvas->draw(game.scene().paint(), backdrop);
    // Left in the scene, the widget would be drawn again in the next picture and spoil the
    // comparison.
    shownNode->removeFromParent();
    return canvas;
  }

  // Neither black nor white, the two colours given to invisible pixels, so either of them would
  // stand out.
  static constexpr engine::Colour backdrop{40, 40, 40};
  int sheets = 0;
  ArtFolder art;
  sdl::Platform platform{art.path()};
  engine::Engine game{platform.ports()};
};

TEST_F(Pictures, ATrimmedFrameDrawsAsItsUntrimmedSelfToThePixel) {
  sdl::Canvas blank(platform, Rect{0, 0, 220, 120});
  blank.draw({}, backdrop);
  for (const auto& [name, trim, rotated, showing] : showings) {
    const std::string sheet = pack(trim, rotated);
    const auto whole = shown(sheet + ".whole", showing);
    const auto trimmed = shown(sheet + ".trimmed", showing);
    EXPECT_EQ(differing(*trimmed, *whole), 0) << name;
    // Two empty canvases would agree as well, so at least 12 pixels must differ from the bare
    // backdrop.
    EXPECT_GE(differing(*trimmed, blank), 12) << name;
  }
}

TEST_F(Pictures, WhatInvisiblePixelsHoldDoesNotShow) {
  for (const auto& [name, trim, rotated, showing] : showings) {
    const std::string black = pack(trim, rotated);
    // The same sheet but for the colour under its transparent pixels. Scaling that mixes this
    // colour in would leave a lighter fringe here than in the black one.
    const std::string white = pack(trim, rotated, colourOf('w'));
    for (const char* frame : {".whole", ".trimmed"})
      EXPECT_EQ(differing(*shown(white + frame, showing), *shown(black + frame, showing)), 0) << name << frame;
  }
}

}  // namespace
}  // namespace test
