#include <gmock/gmock.h>

#include <limits>

#include "platform/sdl/text_cache.h"
#include "platform/sdl/text_layout.h"
#include "platform/sdl/typesetter.h"

namespace {

using engine::Size;
using Lines = std::vector<std::u32string>;

TEST(TextLayout, BreaksLines) {
  const struct {
    const char* what;
    std::string_view text;
    float wrapWidth;
    Lines lines;
  } cases[] = {
      {"nothing", "", 4, {}},
      {"line breaks and blanks stay", "  a  b \r\n\nc\n", 0, {U"  a  b ", U"", U"c", U""}},
      {"Chinese breaks anywhere, and may fill the line", "行会的名字", 4, {U"行会", U"的名", U"字"}},
      {"no line begins with a comma", "行会的，名", 6, {U"行会", U"的，名"}},
      {"no line ends with an opening bracket", "行会（的）", 6, {U"行会", U"（的）"}},
      {"words stay whole, and blanks at the wrap go", "  ab   cde f", 5, {U"  ab", U"cde f"}},
      {"a word that no line holds is cut", "abcdefg", 3, {U"abc", U"def", U"g"}},
      {"a line holds at least one character", "行会", 1, {U"行", U"会"}},
      {"bad bytes are replaced", "\x80|\xC0\x80|\xED\xA0\x80|\xE8\xA1", 0, {U"\uFFFD|\uFFFD|\uFFFD|\uFFFD"}},
      {"U+FFFF does not end the text for the line breaker", "a\uFFFFb", 9, {U"a\uFFFDb"}},
  };
  for (const auto& [what, text, wrapWidth, expected] : cases) {
    Lines lines;
    for (const sdl::TextLine& line : sdl::layOutText(text, wrapWidth, [](char32_t character) { return character < 0x80 ? 1.f : 2.f; })) {
      lines.emplace_back();
      for (const sdl::PlacedGlyph& glyph : line.glyphs) lines.back() += glyph.character;
    }
    EXPECT_EQ(lines, expected) << what;
  }
}

TEST(Typesetter, AChineseCharacterAdvancesByTheFontSize) {
  sdl::Typesetter typesetter;
  for (const float size : {13.f, 20.f, 22.5f, 36.f}) {
    const Size line = typesetter.measure("行会名字", {"微软雅黑", size});
    EXPECT_FLOAT_EQ(line.width, 4 * size);
    EXPECT_GE(line.height, size);
    const Size wrapped = typesetter.measure("行会名字", {"no such family", size, 3 * size});
    EXPECT_FLOAT_EQ(wrapped.width, 3 * size);
    EXPECT_GE(wrapped.height, 2 * size);
  }
}

TEST(Typesetter, AbsurdNumbersGiveASmallPictureOrNone) {
  using Limits = std::numeric_limits<float>;
  sdl::Typesetter typesetter;
  for (const float absurd : {0.f, -1.f, Limits::denorm_min(), 9e4f, Limits::max(), Limits::infinity(), Limits::quiet_NaN()}) {
    for (const sdl::TextPicture& picture :
         {typesetter.rasterise("行 a", {.size = absurd}, {}, 1), typesetter.rasterise("行 a", {.wrapWidth = absurd}, {}, 1),
          typesetter.rasterise("行 a", {}, {}, absurd)})
      EXPECT_LE(std::max(picture.frame.size.width, picture.frame.size.height), 4096) << absurd;
  }
}

TEST(TextCache, KeepsWhatIsInUseAndStaysWithinItsBudget) {
  constexpr std::size_t budget = 50'000;
  sdl::Typesetter typesetter;
  sdl::TextCache cache(typesetter, budget);
  const auto texture = [&](const std::string& text, float scale = 1) { return cache.picture({.text = text}, scale).frame.texture; };
  const std::weak_ptr inUse = texture("行会");
  const std::weak_ptr forgotten = texture("行会", 2);

  for (int i = 0; i < 100; ++i) {
    texture(std::to_string(i));
    ASSERT_EQ(texture("行会"), inUse.lock());
    ASSERT_LE(cache.bytes(), budget);
  }
  EXPECT_TRUE(forgotten.expired());
}

}  // namespace
