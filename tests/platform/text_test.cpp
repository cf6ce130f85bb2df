#include <gmock/gmock.h>

#include <limits>

#include "platform/sdl/text_cache.h"
#include "platform/sdl/text_layout.h"
#include "platform/sdl/typesetter.h"

namespace {

using engine::Size;
using Lines = std::vector<std::u32string>;

/// The lines of the text, each character 1 wide if it is ASCII and 2 wide otherwise.
Lines layOut(std::string_view text, float wrapWidth) {
  Lines lines;
  for (const sdl::TextLine& line : sdl::layOutText(text, wrapWidth, [](char32_t character) { return character < 0x80 ? 1.f : 2.f; })) {
    lines.emplace_back();
    for (const sdl::PlacedGlyph& glyph : line.glyphs) lines.back() += glyph.character;
  }
  return lines;
}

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
  for (const auto& [what, text, wrapWidth, expected] : cases) EXPECT_EQ(layOut(text, wrapWidth), expected) << what;
}

// Every version of the line breaker that the platform is built on breaks these alike.
TEST(TextLayout, BreaksAlikeOnEveryVersionOfTheLineBreaker) {
  const struct {
    const char* what;
    std::string_view text;
    float wrapWidth;
    Lines lines;
  } cases[] = {
      {"Chinese, with no line that begins with a comma or a full stop",
       "行会战今晚八点开始，大家准时上线。",
       8,
       {U"行会战今", U"晚八点开", U"始，大家", U"准时上", U"线。"}},
      {"the ideographic space breaks as an ideograph", "行会战\u3000今", 6, {U"行会战", U"\u3000今"}},
      {"Latin breaks after blanks and hyphens", "bring 2 potions ok? well-met", 7, {U"bring 2", U"potions", U"ok?", U"well-", U"met"}},
      {"numbers keep their signs and separators", "1,200,000 (50%) $5 行", 10, {U"1,200,000", U"(50%) $5", U"行"}},
      {"a letter or digit keeps a wide opening bracket", "ab 5【行会】", 5, {U"ab", U"5【行", U"会】"}},
      {"blanks that begin a paragraph stay with what follows", "   abcdef", 5, {U"   ab", U"cdef"}},
      {"emoji break as ideographs, new ones too", "😀😀行 🤣🤣🤣", 5, {U"😀😀", U"行 🤣", U"🤣🤣"}},
      {"a skin tone stays with its emoji", "👍🏻👍🏻a👍🏻", 5, {U"👍🏻", U"👍🏻a", U"👍🏻"}},
      {"a flag is never parted", "🇨🇳🇯🇵🇰🇷", 5, {U"🇨🇳", U"🇯🇵", U"🇰🇷"}},
      {"nor a flag too wide for any line", "🇨🇳🇯🇵", 1, {U"🇨🇳", U"🇯🇵"}},
      {"a flag among words", "🇨🇳 1-3转 龙腾四海", 8, {U"🇨🇳 1-3", U"转 龙腾", U"四海"}},
      {"an odd regional indicator stands alone", "🇨🇳🇯行a🇨b", 4, {U"🇨🇳", U"🇯行", U"a🇨b"}},
      {"a sequence joined by U+200D is never parted", "行👨\u200D👩\u200D👧行", 6, {U"行", U"👨\u200D👩\u200D👧", U"行"}},
      {"nor a joined sequence of letters", "ab\u200Dcd ef", 2, {U"a", U"b\u200Dc", U"d", U"ef"}},
      {"keycaps and variation selectors stay with their character", "1\uFE0F\u20E32\uFE0F\u20E3", 1, {U"1\uFE0F\u20E3", U"2\uFE0F\u20E3"}},
      {"bad bytes break as the character that replaces them",
       "\xF0\x9F\x87行\x80\x80会\xFF\xF0\x9F\x87\xA8",
       4,
       {U"\uFFFD行", U"\uFFFD会", U"\uFFFD🇨"}},
  };
  for (const auto& [what, text, wrapWidth, expected] : cases) EXPECT_EQ(layOut(text, wrapWidth), expected) << what;
}

// Each character next to a regional indicator, a joiner, a blank, a letter and an ideograph, in turn.
TEST(TextLayout, TakesEveryCharacterInEveryCompany) {
  constexpr char32_t company[] = {0x1F1E8, 0x200D, U' ', U'a', U'行'};
  std::u32string characters;
  for (char32_t character = 0; character <= 0x10FFFF; ++character) {
    if (character < 0xD800 || character > 0xDFFF) (characters += character) += company[character % std::size(company)];
  }
  std::string text;
  for (const char32_t character : characters) {
    const auto bytes = [&](int count, unsigned lead) {
      text += static_cast<char>(lead | character >> 6 * (count - 1));
      for (int at = count - 2; at >= 0; --at) text += static_cast<char>(0x80 | (character >> 6 * at & 0x3F));
    };
    if (character < 0x80)
      text += static_cast<char>(character);
    else if (character < 0x800)
      bytes(2, 0xC0);
    else if (character < 0x10000)
      bytes(3, 0xE0);
    else
      bytes(4, 0xF0);
  }
  for (const float wrapWidth : {7.f, 0.f}) {
    std::size_t laidOut = 0;
    for (const std::u32string& line : layOut(text, wrapWidth)) laidOut += line.size();
    EXPECT_GT(laidOut, characters.size() * 9 / 10) << wrapWidth;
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

TEST(Typesetter, AbsurdNumbersGiveSmallPiecesOrNone) {
  using Limits = std::numeric_limits<float>;
  sdl::Typesetter typesetter;
  for (const float absurd : {0.f, -1.f, Limits::denorm_min(), 9e4f, Limits::max(), Limits::infinity(), Limits::quiet_NaN()}) {
    for (const sdl::TextPicture& picture :
         {typesetter.picture("行 a", {.size = absurd}, {}, 1), typesetter.picture("行 a", {.wrapWidth = absurd}, {}, 1),
          typesetter.picture("行 a", {}, {}, absurd)}) {
      if (picture.width == 0) continue;
      const auto image = typesetter.paint(picture, picture.columns() - 1, picture.rows() - 1);
      EXPECT_LE(std::max(image->width(), image->height()), sdl::TextPicture::pieceSide) << absurd;
    }
  }
}

/// The alpha of the pixels within the box around all that is inked, a row a string.
std::vector<std::string> inkOf(const SDL_Surface& surface) {
  const auto alphaAt = [&](int x, int y) {
    return static_cast<char>(static_cast<const std::uint32_t*>(surface.pixels)[std::ptrdiff_t{y} * surface.pitch / 4 + x] >> 24);
  };
  SDL_Rect ink{surface.w, surface.h, 0, 0};  // Its left, top, right and bottom.
  for (int y = 0; y < surface.h; ++y) {
    for (int x = 0; x < surface.w; ++x) {
      if (alphaAt(x, y) != 0) ink = {std::min(ink.x, x), std::min(ink.y, y), std::max(ink.w, x + 1), std::max(ink.h, y + 1)};
    }
  }
  std::vector<std::string> rows;
  for (int y = ink.y; y < ink.h; ++y) {
    rows.emplace_back();
    for (int x = ink.x; x < ink.w; ++x) rows.back() += alphaAt(x, y);
  }
  return rows;
}

// A glyph can reach left of its pen, as a "j" does, or above the font's ascent, as the ring of "Ǻ" does. The library that renders
// the glyphs places them so in a line of its own.
TEST(Typesetter, PlacesEachGlyphByItsMetrics) {
  const struct Library {
    Library() { EXPECT_EQ(TTF_Init(), 0); }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    ~Library() { TTF_Quit(); }
  } library;
  const sdl::FontFile file = sdl::findFont("微软雅黑");
  const sdl::FontHandle font(TTF_OpenFontIndex(file.path.c_str(), 20, file.index));
  ASSERT_TRUE(font);
  TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT);
  TTF_SetFontKerning(font.get(), 0);
  sdl::Typesetter typesetter;
  for (const char* text : {"Hj", "Hĩ", "HǺ", "H_", "行Ǻjj会"}) {
    const sdl::SurfaceHandle line(TTF_RenderUTF8_Blended(font.get(), text, {255, 255, 255, 255}));
    ASSERT_TRUE(line) << text;
    const sdl::TextPicture picture = typesetter.picture(text, {.size = 20}, {}, 1);
    ASSERT_EQ(picture.columns() * picture.rows(), 1) << text;
    const auto image = typesetter.paint(picture, 0, 0);
    const sdl::SurfaceHandle drawn(SDL_CreateRGBSurfaceWithFormatFrom(image->row(0).data(), image->width(), image->height(), 32,
                                                                      image->width() * 4, sdl::Image::format));
    EXPECT_EQ(inkOf(*drawn), inkOf(*line)) << text;
  }
}

TEST(Typesetter, KeepsGlyphsAcrossPicturesWithinItsBudget) {
  const auto pixelsOf = [](sdl::Typesetter& typesetter, std::string_view text, float size = 20) {
    const sdl::TextPicture picture = typesetter.picture(text, {.size = size}, {}, 1);
    const auto image = typesetter.paint(picture, 0, 0);
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < image->height(); ++y) pixels.insert(pixels.end(), image->row(y).begin(), image->row(y).end());
    return pixels;
  };
  sdl::Typesetter keeping;
  pixelsOf(keeping, "行会战今晚 ok");
  const std::size_t kept = keeping.glyphBytes();
  EXPECT_GT(kept, 0);
  pixelsOf(keeping, "今晚行会战 ko");
  EXPECT_EQ(keeping.glyphBytes(), kept) << "the same characters are rendered again";
  // Each size has glyphs of its own.
  sdl::Typesetter afresh;
  EXPECT_EQ(pixelsOf(keeping, "行会 ok", 30), pixelsOf(afresh, "行会 ok", 30));

  // Glyphs that were kept, dropped and rendered again draw as those rendered first do.
  constexpr std::size_t budget = 20'000;
  sdl::Typesetter small(budget);
  const std::string text = "行会战今晚八点开始 jÅ";
  const auto fresh = pixelsOf(small, text);
  for (char32_t character = 0x4E00; character < 0x4F00; ++character) {
    std::string other = "行";
    other += static_cast<char>(0xE0 | character >> 12);
    other += static_cast<char>(0x80 | (character >> 6 & 0x3F));
    other += static_cast<char>(0x80 | (character & 0x3F));
    pixelsOf(small, other);
    ASSERT_LE(small.glyphBytes(), budget);
    if (character % 64 == 0) {
      ASSERT_EQ(pixelsOf(small, text), fresh) << std::hex << static_cast<std::uint32_t>(character);
    }
  }
}

// The advances of characters that fall in the same place of the font's table are told apart: each measures as it does alone.
TEST(Typesetter, MeasuresCharactersThatShareAPlaceInItsTables) {
  std::vector<std::string_view> characters{"a", "\u2061", "\u4061", "\u6061", "\u8061", "W"};
  float alone = 0;
  for (const std::string_view character : characters) alone += sdl::Typesetter().measure(character, {.size = 20}).width;
  sdl::Typesetter typesetter;
  // In several orders, so that each takes the place of the others.
  for (int order = 0; order < static_cast<int>(characters.size()); ++order) {
    std::string text;
    for (const std::string_view character : characters) text += character;
    EXPECT_FLOAT_EQ(typesetter.measure(text, {.size = 20}).width, alone) << text;
    std::rotate(characters.begin(), characters.begin() + 1, characters.end());
    std::swap(characters[0], characters[order % 3 + 1]);
  }
}

TEST(TextCache, KeepsWhatIsInUseAndStaysWithinItsBudget) {
  constexpr std::size_t budget = 100'000;
  sdl::Typesetter typesetter;
  sdl::TextCache cache(typesetter, budget);
  const auto texture = [&](const std::string& text, float scale = 1) {
    cache.picture({.text = text}, scale);
    return cache.piece(0, 0).texture;
  };
  const std::weak_ptr inUse = texture("行会");
  const std::weak_ptr forgotten = texture("行会", 2);

  for (int i = 0; i < 100; ++i) {
    texture(std::to_string(i));
    ASSERT_EQ(texture("行会"), inUse.lock());
    ASSERT_LE(cache.bytes(), budget);
  }
  EXPECT_TRUE(forgotten.expired());
}

// A text far taller than the budget: the pieces that were drawn last are kept, and the text itself.
TEST(TextCache, KeepsThePiecesOfALongTextWithinItsBudget) {
  constexpr std::size_t budget = 5'000'000;
  sdl::Typesetter typesetter;
  sdl::TextCache cache(typesetter, budget);
  std::string tall;
  for (int line = 0; line < 2'000; ++line) tall += "行会战今晚八点开始\n";
  const engine::TextRun run{.text = tall};
  const int rows = cache.picture(run, 1).rows();
  ASSERT_GT(rows, 50);
  const std::weak_ptr first = cache.piece(0, 0).texture;
  for (int row = 0; row < rows; ++row) {
    ASSERT_EQ(&cache.picture(run, 1), &cache.picture(run, 1));
    const std::weak_ptr piece = cache.piece(0, row).texture;
    ASSERT_EQ(cache.piece(0, row).texture, piece.lock());
    ASSERT_LE(cache.bytes(), budget);
  }
  EXPECT_TRUE(first.expired());
}

}  // namespace
