#include <gmock/gmock.h>
#include <malloc.h>
#include <unicode/ubrk.h>
#include <unicode/uversion.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <span>
#include <string_view>
#include <tuple>
#include <utility>

#include "engine/text_field.h"
#include "platform/sdl/errors.h"
#include "platform/sdl/font_finder.h"
#include "platform/sdl/mapped_file.h"
#include "platform/sdl/painter.h"
#include "platform/sdl/pixels.h"
#include "platform/sdl/text_cache.h"
#include "platform/sdl/text_layout.h"
#include "platform/sdl/typesetter.h"
#include "support/allocations.h"
#include "support/art_folder.h"

namespace {

using engine::Size;
using Lines = std::vector<std::u32string>;

std::string utf8(std::u32string_view characters) {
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
  return text;
}

float advance(char32_t character) { return character < 0x80 ? 1.f : 2.f; }

/// The lines of the text, each character 1 wide if it is ASCII and 2 wide otherwise.
Lines layOut(std::string_view text, float wrapWidth) {
  Lines lines;
  for (const sdl::TextLine& line : sdl::layOutText(text, wrapWidth, advance)) {
    lines.emplace_back();
    for (const sdl::PlacedGlyph& glyph : line.glyphs()) lines.back() += glyph.character;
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
      {"every line break that Unicode knows ends a line, a lone carriage return too",
       "a\rb\r\nc\u2028d\u2029e\u0085f\vg\fh",
       0,
       {U"a", U"b", U"c", U"d", U"e", U"f", U"g", U"h"}},
      {"a line break ends a line wherever it stands", "ab\u2028\u2028cd\r\r\n", 9, {U"ab", U"", U"cd", U"", U""}},
      {"other controls are dropped and a tab is a blank", "a\x01\tb\x1F", 0, {U"a b"}},
      {"Chinese breaks anywhere, and may fill the line", "行会的名字", 4, {U"行会", U"的名", U"字"}},
      {"no line begins with a comma", "行会的，名", 6, {U"行会", U"的，名"}},
      {"no line ends with an opening bracket", "行会（的）", 6, {U"行会", U"（的）"}},
      {"words stay whole, and blanks at the wrap go", "  ab   cde f", 5, {U"  ab", U"cde f"}},
      {"blanks that begin a paragraph stay with what follows, where a word is cut", "  hello", 2, {U"  h", U"el", U"lo"}},
      {"and with an ideograph", "\n 国国", 2, {U"", U" 国", U"国"}},
      {"an indent of ideographic spaces stays with what follows", "\u3000\u3000行会的名字", 4, {U"\u3000\u3000行", U"会的", U"名字"}},
      {"so do no-break spaces, tabs and spaces together", "\u00A0\u202F\t\u2007 \u200Aab", 3, {U"\u00A0\u202F \u2007 \u200Aa", U"b"}},
      {"within a paragraph an ideographic space is a character as any other", "ab\u3000\u3000cd", 4, {U"ab\u3000", U"\u3000cd"}},
      {"a word that no line holds is cut", "abcdefg", 3, {U"abc", U"def", U"g"}},
      {"a line holds at least one character", "行会", 1, {U"行", U"会"}},
      {"bad bytes are replaced", "\x80|\xC0\x80|\xED\xA0\x80|\xE8\xA1", 0, {U"\uFFFD|\uFFFD|\uFFFD|\uFFFD"}},
      {"a non-character is a character like any other", "a\uFFFFb", 9, {U"a\uFFFFb"}},
  };
  for (const auto& [what, text, wrapWidth, expected] : cases) EXPECT_EQ(layOut(text, wrapWidth), expected) << what;
}

// What a reader takes for one character: each of these twice, in a box too narrow for either, goes on two lines.
TEST(TextLayout, NeverPartsACluster) {
  const struct {
    const char* what;
    std::string_view cluster;
  } cases[] = {
      {"an accent, the first of them", "a\u0300"},
      {"accents of the supplement, for symbols, and half marks", "a\u1DC0\u20D0\u20DD\uFE20"},
      {"a skin tone", "👍🏻"},
      {"a family joined by U+200D", "👨\u200D👩\u200D👧"},
      {"a flag", "🇨🇳"},
      {"a subdivision's flag", "🏴\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F"},
      {"a keycap", "1\uFE0F\u20E3"},
      {"a letter and the joiners after it", "a\u200D\u200C"},
      {"an ideograph and the joiner after it", "行\u200D"},
      {"a Devanagari conjunct with its vowel", "\u0915\u094D\u0937\u093F"},
      {"a Tamil consonant with its virama", "\u0B95\u0BCD"},
      {"Thai vowels above and after", "\u0E01\u0E34\u0E33"},
      {"a Hangul syllable of jamo", "\u1100\u1161\u11A8"},
      {"an Arabic letter with its vowel", "\u0628\u064E"},
      {"a Hebrew letter with its points", "\u05E9\u05C1\u05B8"},
      {"an Arabic number sign and its digit", "\u0600\u0661"},
      {"kana with the voicing mark", "\u304B\u3099"},
      {"half-width kana with the voicing mark", "\uFF76\uFF9E"},
  };
  for (const auto& [what, cluster] : cases) {
    const std::u32string whole = layOut(cluster, 0).front();
    for (const float wrapWidth : {1.f, static_cast<float>(whole.size())})
      EXPECT_EQ(layOut(std::string(cluster) + std::string(cluster), wrapWidth), Lines({whole, whole})) << what << " at " << wrapWidth;
  }
}

// Unicode joins only what stays together: anything past them may wrap.
TEST(TextLayout, JoinsNoMoreThanAClusterHolds) {
  const struct {
    const char* what;
    std::string_view text;
    float wrapWidth;
    Lines lines;
  } cases[] = {
      {"ideographs after joiners", "行\u200D行\u200D行\u200D行\u200D", 8, {U"行\u200D行\u200D", U"行\u200D行\u200D"}},
      {"letters after joiners", "a\u200Da\u200Da\u200D", 6, {U"a\u200Da\u200D", U"a\u200D"}},
      {"what follows a flag", "🇨🇳🇯🇵🇰", 4, {U"🇨🇳", U"🇯🇵", U"🇰"}},
      {"a word after a skin tone", "👍🏻ab", 5, {U"👍🏻", U"ab"}},
      {"a mark with nothing before it is a cluster of its own", "\u0301a", 1, {U"\u0301", U"a"}},
      {"one cluster wider than the box goes alone",
       "a行\U0001F3FB\U0001F3FB\U0001F3FBb",
       2,
       {U"a", U"行\U0001F3FB\U0001F3FB\U0001F3FB", U"b"}},
  };
  for (const auto& [what, text, wrapWidth, expected] : cases) EXPECT_EQ(layOut(text, wrapWidth), expected) << what;
}

/// A text of whole clusters, blanks and line breaks, and where in it each ends.
struct ClusteredText {
  std::u32string text;
  std::vector<std::size_t> clusterEnds;
  /// Of the clusters that are not spaces, blanks that begin a paragraph or line breaks.
  std::vector<std::size_t> printedEnds;
};

ClusteredText randomClusteredText(std::mt19937& random) {
  // None joins the one before it, so that these are the clusters of any text made of them.
  constexpr std::u32string_view pieces =
      U"a|W|7|行|，|（|-|%|a\u0300|👍🏻|🇨🇳|👨\u200D👩|行\u200D|a\u200D|1\u20E3|\u0E01\u0E33|"
      U"\u0600\u0661|\u0915\u094D\u0937|👍🏻🏻🏻|\u1100\u1161| | |\u3000|\u00A0|\n|\u2028";
  std::vector<std::u32string_view> each;
  for (std::size_t begin = 0, end = 0; begin <= pieces.size(); begin = end + 1) {
    end = std::min(pieces.find(U'|', begin), pieces.size());
    each.push_back(pieces.substr(begin, end - begin));
  }
  ClusteredText clustered;
  bool leading = true;
  for (int count = std::uniform_int_distribution(0, 30)(random); count > 0; --count) {
    const std::u32string_view piece = each[std::uniform_int_distribution<std::size_t>(0, each.size() - 1)(random)];
    clustered.text += piece;
    clustered.clusterEnds.push_back(clustered.text.size());
    const bool lineBreak = piece == U"\n" || piece == U"\u2028";
    leading = lineBreak || (leading && (piece == U" " || piece == U"\u3000" || piece == U"\u00A0"));
    if (piece != U" " && !lineBreak && !leading) clustered.printedEnds.push_back(clustered.text.size());
  }
  return clustered;
}

// Random texts of whole clusters, blanks and line breaks, in random boxes: each line holds whole clusters and fits its box, or
// holds at most one cluster after the blanks that begin its paragraph, and nothing is lost but spaces where a line wraps.
TEST(TextLayout, EveryLineHoldsWholeClustersAndFitsItsBox) {
  std::mt19937 random(43);
  for (int round = 0; round < 2000; ++round) {
    const ClusteredText clustered = randomClusteredText(random);
    const std::u32string& text = clustered.text;
    const float wrapWidth = static_cast<float>(std::uniform_int_distribution(1, 12)(random));
    const std::string shown = utf8(text) + " at " + std::to_string(wrapWidth);

    std::size_t at = 0;
    const auto atClusterEnd = [&] { return at == 0 || std::ranges::binary_search(clustered.clusterEnds, at); };
    for (const sdl::TextLine& line : sdl::layOutText(utf8(text), wrapWidth, advance)) {
      ASSERT_TRUE(atClusterEnd()) << shown;
      const std::size_t begin = at;
      for (const sdl::PlacedGlyph& glyph : line.glyphs()) ASSERT_EQ(glyph.character, text[at++]) << shown;
      ASSERT_TRUE(atClusterEnd()) << shown;
      const auto clusters = std::ranges::count_if(clustered.printedEnds, [&](std::size_t end) { return end > begin && end <= at; });
      ASSERT_TRUE(line.width() <= wrapWidth || clusters <= 1) << shown;
      while (at < text.size() && text[at] == U' ') ++at;
      if (at < text.size() && (text[at] == U'\n' || text[at] == U'\u2028')) ++at;
    }
    ASSERT_EQ(at, text.size()) << shown;
  }
}

// A text field holds one line: every character at which the layout ends a line is kept out of it, however it comes, and all that
// it keeps lays out as one line.
TEST(TextLayout, AgreesWithTheTextFieldOnWhereLinesEnd) {
  for (const std::string_view lineBreak : {"\n", "\r", "\r\n", "\v", "\f", "\u0085", "\u2028", "\u2029"}) {
    std::string text = "a";
    (text += lineBreak) += 'b';
    EXPECT_EQ(layOut(text, 0), Lines({U"a", U"b"})) << testing::PrintToString(text);
    engine::TextField typed;
    typed.type(text);
    engine::TextField set;
    set.setText(text);
    EXPECT_EQ(typed.text(), "ab") << testing::PrintToString(text);
    EXPECT_EQ(set.text(), "ab") << testing::PrintToString(text);
  }
  std::u32string every;
  for (char32_t character = 0; character <= 0x10FFFF; ++character) {
    if (character < 0xD800 || character > 0xDFFF) every += character;
  }
  engine::TextField field;
  field.setText(utf8(every));
  EXPECT_EQ(sdl::lineCount(field.text()), 1);
  EXPECT_EQ(sdl::layOutText(field.text(), 0, advance).size(), 1);
  // Only the controls and the two separators are kept out.
  EXPECT_EQ(engine::utf8::characterCount(field.text()), every.size() - 32 - 1 - 32 - 2);
}

/// Each line's characters and their places.
std::vector<std::vector<std::pair<char32_t, float>>> placesOf(const sdl::TextLines& lines) {
  std::vector<std::vector<std::pair<char32_t, float>>> places;
  for (const sdl::TextLine& line : lines) {
    places.emplace_back();
    for (const sdl::PlacedGlyph& glyph : line.glyphs()) places.back().emplace_back(glyph.character, glyph.x);
    places.back().emplace_back(U'\0', line.width());
  }
  return places;
}

/// What a copy of `text` would know it holds of `earlier`: the bytes that both begin with, those that both end with, and the rest
/// of `earlier` from where it holds the first bytes of `text`.
std::vector<sdl::Alike> alikeOf(std::string_view text, std::string_view earlier) {
  const std::size_t same = static_cast<std::size_t>(std::ranges::mismatch(text, earlier).in1 - text.begin());
  std::size_t end = 0;
  while (end < std::min(text.size(), earlier.size()) - same && text.rbegin()[end] == earlier.rbegin()[end]) ++end;
  std::vector<sdl::Alike> alike{{0, 0, same}, {text.size() - end, earlier.size() - end, end}};
  if (const std::size_t dropped = earlier.find(text.substr(0, std::min<std::size_t>(text.size(), 64)), 1);
      dropped != std::string_view::npos) {
    std::size_t kept = 0;
    while (dropped + kept < earlier.size() && kept < text.size() && text[kept] == earlier[dropped + kept]) ++kept;
    alike.push_back({0, dropped, kept});
  }
  return alike;
}

// A text laid out from the lines of another laid out before is laid out as if afresh, however the two differ: the runs of lines that
// are taken over end before any byte that changed, and never where a carriage return may yet meet its line feed.
TEST(TextLayout, LaysATextOutFromAnotherAsAfresh) {
  std::mt19937 random(44);
  const std::string_view pieces[] = {"行会战今晚", "ok ", "\n",      "\r",       "\r\n", "\u2028",
                                     "👍🏻",   "🇨🇳",  "a\u0300", "\xE2\x80", "\xC2", " "};
  const auto piece = [&] { return pieces[std::uniform_int_distribution<std::size_t>(0, std::size(pieces) - 1)(random)]; };
  const auto place = [&](const std::string& text) { return std::uniform_int_distribution<std::size_t>(0, text.size())(random); };
  // Longer than any run, so that one ends after it.
  const std::string paragraph(17'000, 'a');
  const struct {
    std::string earlier;
    std::string changed;
  } cases[] = {
      {paragraph + "\r" + "b", paragraph + "\r\n" + "b"},
      {paragraph + "\r" + paragraph + "\r", paragraph + "\r" + paragraph + "\r\n"},
      {paragraph + "\n" + paragraph, paragraph + "\n" + paragraph + "\n"},
      {paragraph + "\u2028" + paragraph, paragraph + "\u2028"},
      {paragraph + "\n\n" + paragraph, paragraph + "\n"},
  };
  for (const auto& [earlier, changed] : cases) {
    for (const float wrapWidth : {0.f, 7.f}) {
      const sdl::TextLines lines = sdl::layOutText(earlier, wrapWidth, advance);
      EXPECT_EQ(placesOf(sdl::layOutText(changed, wrapWidth, advance, earlier, lines)),
                placesOf(sdl::layOutText(changed, wrapWidth, advance)))
          << changed.size() << " bytes at " << wrapWidth;
    }
  }
  for (int chain = 0; chain < 6; ++chain) {
    const float wrapWidth = chain % 3 == 0 ? 0.f : static_cast<float>(4 * chain);
    std::string text;
    while (text.size() < 20'000) text += piece();
    sdl::TextLines lines = sdl::layOutText(text, wrapWidth, advance);
    for (int change = 0; change < 60; ++change) {
      std::string changed = text;
      switch (random() % 5) {
        case 0:
          changed += piece();
          break;
        case 4:
          // As a chat that keeps its newest lines: one more at the end, the first gone.
          changed.erase(0, changed.find('\n') + 1);
          changed += std::string(piece()) + "\n";
          break;
        case 1:
          changed.insert(place(changed), piece());
          break;
        case 2:
          changed.erase(place(changed), random() % 6000);
          break;
        default:
          changed.resize(place(changed));
          break;
      }
      sdl::TextLines again = sdl::layOutText(changed, wrapWidth, advance, text, lines);
      ASSERT_EQ(placesOf(again), placesOf(sdl::layOutText(changed, wrapWidth, advance)))
          << "chain " << chain << ", change " << change << " to " << changed.size() << " bytes";
      ASSERT_EQ(again.width(), sdl::layOutText(changed, wrapWidth, advance).width());
      ASSERT_EQ(placesOf(sdl::layOutText(changed, wrapWidth, advance, text, lines, alikeOf(changed, text))), placesOf(again))
          << "chain " << chain << ", change " << change << " told what is alike";
      text = std::move(changed);
      lines = std::move(again);
    }
  }
}

// Told which bytes a text holds of the one laid out before, as a chat knows that dropped its first lines, the lines of those bytes
// are taken, but where a paragraph did not begin there, and what is laid out again is what changed.
TEST(TextLayout, LaysOutOnlyWhatChangedWhereTheTextIsKnown) {
  std::string chat;
  for (int line = 0; chat.size() < 20'000; ++line) chat += "行会战今晚八点开始 " + std::to_string(line) + "\n";
  const std::size_t first = chat.find('\n') + 1;
  // The start of a line in the fourth run or later.
  const std::size_t far = chat.find('\n', 3'000) + 1;
  const std::string crlf = "ok\r\n" + chat;
  // A run that ends at a carriage return, after the line that it loses.
  const std::string long17k = "ok\n" + std::string(17'000, 'a') + "\r";
  // Lines that all end alike, so that their bytes end no run: each ends at its longest.
  std::string guild;
  for (int line = 0; guild.size() < 400'000; ++line) guild += "player" + std::to_string(line) + " joined the guild\n";
  std::string renamed = guild;
  renamed[guild.find('\n', guild.size() / 2) + 2] = 'L';
  const struct {
    const char* what;
    std::string earlier;
    std::string text;
    std::vector<sdl::Alike> alike;
    /// At most so many characters measured: once each, or twice where lines wrap, to find where they end and then to place them.
    std::size_t measured;
  } cases[] = {
      {"the first line dropped and one added", chat, chat.substr(first) + "ok\n", {{0, first, chat.size() - first}}, 15},
      {"the first line dropped", chat, chat.substr(first), {{0, first, chat.size() - first}}, 15},
      {"the first runs and lines dropped", chat, chat.substr(far) + "ok\n", {{0, far, chat.size() - far}}, 350},
      {"a text of one run that lost its first line and gained one", "ab\ncd\nef\n", "cd\nef\ngh\n", {{0, 3, 6}}, 4},
      {"the bytes up to a line feed after a carriage return dropped", crlf, crlf.substr(3), {{0, 3, crlf.size() - 3}}, crlf.size()},
      {"a first line that ends in a carriage return and a line feed dropped", crlf, chat, {{0, 4, chat.size()}}, 15},
      {"a carriage return kept that now meets a line feed", long17k + "b", long17k.substr(3) + "\nb", {{0, 3, long17k.size() - 3}}, 40'000},
      {"the text cut within a line", chat, chat.substr(first + 3), {{0, first + 3, chat.size() - first - 3}}, chat.size()},
      {"the text cut within a character", chat, chat.substr(1), {{0, 1, chat.size() - 1}}, chat.size()},
      {"from an empty text", "", chat, {}, chat.size()},
      {"a line edited among many that end alike", guild, renamed, alikeOf(renamed, guild), 2 * 16'384},
  };
  for (const auto& [what, earlier, text, alike, most] : cases) {
    for (const float wrapWidth : {0.f, 9.f}) {
      const sdl::TextLines lines = sdl::layOutText(earlier, wrapWidth, advance);
      std::size_t measured = 0;
      const sdl::Advance counted = [&](char32_t character) {
        ++measured;
        return advance(character);
      };
      const sdl::TextLines again = sdl::layOutText(text, wrapWidth, counted, earlier, lines, alike);
      EXPECT_EQ(placesOf(again), placesOf(sdl::layOutText(text, wrapWidth, advance))) << what << " at " << wrapWidth;
      EXPECT_LE(measured, wrapWidth > 0 ? 2 * most : most) << what << " at " << wrapWidth;
    }
  }
}

// A text cut after any of its line ends, where a run of its lines may have ended, holds the empty line after the cut, laid out afresh
// or from the whole text or the whole from it.
TEST(TextLayout, KeepsTheEmptyLineAfterALineEndWhereverARunEnds) {
  std::string whole;
  for (int line = 0; whole.size() < 12'000; ++line) whole += "行会战今晚 " + std::to_string(line * 7919 % 1000) + "\n";
  whole += "ok";
  const sdl::TextLines wholeLines = sdl::layOutText(whole, 9, advance);
  for (std::size_t end = whole.find('\n') + 1; end != 0; end = whole.find('\n', end) + 1) {
    const std::string cut = whole.substr(0, end);
    const sdl::TextLines fresh = sdl::layOutText(cut, 9, advance);
    ASSERT_EQ(sdl::layOutText(cut, 0, advance).size(), sdl::lineCount(cut)) << end;
    ASSERT_TRUE(fresh.back().glyphs().empty()) << end;
    ASSERT_EQ(placesOf(sdl::layOutText(cut, 9, advance, whole, wholeLines)), placesOf(fresh)) << end;
    ASSERT_EQ(placesOf(sdl::layOutText(whole, 9, advance, cut, fresh)), placesOf(wholeLines)) << end;
  }
}

// Lines count what they hold: 16 bytes a line and 8 a character, and little besides, whether a text is of many empty lines or long ones.
TEST(TextLayout, CountsWhatItsLinesHold) {
  std::string chat;
  for (int line = 0; line < 2'000; ++line) chat += "行会战今晚八点开始 jÅ\n";
  const struct {
    std::string text;
    std::size_t lines;
    std::size_t characters;
  } cases[] = {
      {std::string(99'999, '\n'), 100'000, 0},
      {chat, 2'001, 2'000 * 12},
      {std::string(200'000, 'a'), 1, 200'000},
  };
  for (const auto& [text, lines, characters] : cases) {
    const std::size_t held = lines * sizeof(sdl::TextLine) + characters * sizeof(sdl::PlacedGlyph);
    const sdl::TextLines laidOut = sdl::layOutText(text, 0, advance);
    ASSERT_EQ(laidOut.size(), lines);
    EXPECT_GE(laidOut.bytes(), held) << lines << " lines";
    EXPECT_LE(laidOut.bytes(), held + held / 8 + 4096) << lines << " lines";
  }
  EXPECT_EQ(sizeof(sdl::TextLine), 16);
}

// Texts of many runs, each paragraph here longer than any run, so that each ends one, keep the runs of the text before them, and
// those in blocks, whatever the change: at their ends, across the edges of blocks, of a text of one block or none before. They hold
// the lines that they would afresh, found by index and in order alike, and count, to the byte, the heap that they take alone.
TEST(TextLayout, KeepsTheRunsOfLongTextsAsAfresh) {
  const auto paragraphs = [](std::size_t first, std::size_t count) {
    std::string text;
    for (std::size_t paragraph = first; paragraph < first + count; ++paragraph)
      text += std::to_string(paragraph) + std::string(17'000, 'a') + "\n";
    return text;
  };
  const std::size_t one = paragraphs(0, 1).size();
  const auto edited = [](std::string text, std::size_t at) {
    text[at] = 'b';
    return text;
  };
  // A block that ends at a carriage return, known alike up to it and no further.
  std::string returned = paragraphs(0, 32);
  returned.back() = '\r';
  const struct {
    const char* what;
    std::string earlier;
    std::string text;
  } cases[] = {
      {"a line added to a text of one run", paragraphs(0, 1), paragraphs(0, 1) + "ok\n"},
      {"a line added to a text of one block", paragraphs(0, 32), paragraphs(0, 32) + "ok\n"},
      {"a line added to a text of a block and a run", paragraphs(0, 33), paragraphs(0, 33) + "ok"},
      {"a run dropped from a text of one block", paragraphs(0, 32), paragraphs(1, 31)},
      {"a run dropped in the middle of a block", paragraphs(0, 32), paragraphs(0, 10) + paragraphs(11, 21)},
      {"two runs dropped in the middle of a block", paragraphs(0, 32), paragraphs(0, 3) + paragraphs(5, 27)},
      {"the last run of a block dropped", paragraphs(0, 40), paragraphs(0, 31) + paragraphs(32, 8)},
      {"two runs of a block in each other's place", paragraphs(0, 32),
       paragraphs(0, 3) + paragraphs(4, 1) + paragraphs(3, 1) + paragraphs(5, 27)},
      {"a run dropped from a text of two blocks and one added", paragraphs(0, 65), paragraphs(1, 65)},
      {"the runs of a block and one more dropped", paragraphs(0, 70), paragraphs(33, 40)},
      {"the last run of a block written anew", paragraphs(0, 65), edited(paragraphs(0, 65), 31 * one + 3'000)},
      {"the first run of a block written anew", paragraphs(0, 65), edited(paragraphs(0, 65), 32 * one + 3'000)},
      {"a run inserted between two blocks", paragraphs(0, 65), paragraphs(0, 32) + paragraphs(100, 1) + paragraphs(32, 33)},
      {"a run in place of a block, before a block", paragraphs(0, 65), paragraphs(100, 1) + paragraphs(32, 33)},
      {"a carriage return that ends a block now meets a line feed", returned + "b", returned + "\nb"},
      {"a text of blocks from an empty one", "", paragraphs(0, 40)},
      {"a text of one run from one of blocks", paragraphs(0, 40), paragraphs(39, 1)},
  };
  for (const auto& [what, earlier, text] : cases) {
    for (const bool told : {false, true}) {
      const std::vector<sdl::Alike> alike = told ? alikeOf(text, earlier) : std::vector<sdl::Alike>();
      const std::size_t heap = support::heapInUse();
      const std::size_t allocations = support::allocationCount();
      auto earlierLines = std::make_unique<sdl::TextLines>(sdl::layOutText(earlier, 0, advance));
      const sdl::TextLines lines = sdl::layOutText(text, 0, advance, earlier, *earlierLines, alike);
      earlierLines.reset();
      // The heap may give a block up to 16 bytes larger than asked for, where it has no smaller one at hand.
      const std::size_t held = support::heapInUse() - heap;
      EXPECT_LE(lines.bytes(), held) << what;
      EXPECT_GE(lines.bytes() + 16 * (support::allocationCount() - allocations), held) << what;
      const sdl::TextLines fresh = sdl::layOutText(text, 0, advance);
      ASSERT_EQ(placesOf(lines), placesOf(fresh)) << what;
      ASSERT_EQ(lines.size(), fresh.size()) << what;
      EXPECT_EQ(lines.width(), fresh.width()) << what;
      EXPECT_EQ(lines.front(), fresh.front()) << what;
      EXPECT_EQ(lines.back(), fresh.back()) << what;
      std::size_t index = 0;
      for (const sdl::TextLine& line : lines) ASSERT_EQ(&lines[index++], &line) << what << ", line " << index;
    }
  }
}

// The lines refuse one that the text does not have, in one line that says how many it has, whether they are of no text, of one run or
// of blocks of runs: the one after the last, one far past it, and the first and last of no lines.
TEST(TextLayout, RefusesALineThatTheTextDoesNotHave) {
  std::string paragraphs;
  for (int paragraph = 0; paragraph < 70; ++paragraph) paragraphs += std::string(17'000, 'a') + "\n";
  const struct {
    const char* what;
    sdl::TextLines lines;
  } cases[] = {
      {"none", sdl::TextLines()},
      {"a line", sdl::layOutText("行会战", 0, advance)},
      {"a run", sdl::layOutText("a\nb\nc", 0, advance)},
      {"blocks of runs", sdl::layOutText(paragraphs, 0, advance)},
  };
  const auto refusal = [](const auto& call) {
    try {
      (void)call();
    } catch (const std::out_of_range& error) {
      return std::string(error.what());
    }
    return std::string("none");
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.what);
    const sdl::TextLines& lines = each.lines;
    const std::string text = "a text of " + std::to_string(lines.size()) + (lines.size() == 1 ? " line" : " lines") + " has no ";
    for (const std::size_t index : {lines.size(), lines.size() + 1, std::numeric_limits<std::size_t>::max()})
      EXPECT_EQ(refusal([&] { return lines[index]; }), text + "line " + std::to_string(index));
    if (lines.empty()) {
      EXPECT_EQ(refusal([&] { return lines.front(); }), text + "first line");
      EXPECT_EQ(refusal([&] { return lines.back(); }), text + "last line");
    } else {
      EXPECT_EQ(&lines[0], &lines.front());
      EXPECT_EQ(&lines[lines.size() - 1], &lines.back());
    }
  }
}

// A copy of the lines of a long text, as a picture takes of those measured, shares what they hold: it allocates nothing, counts what
// they count, and stays as it was while the text is laid out again from it, grown or cut short.
TEST(TextLayout, CopiesOfLinesShareWhatTheyHold) {
  std::string chat;
  for (int line = 0; chat.size() < 200'000; ++line) chat += "行会战今晚八点开始 " + std::to_string(line) + "\n";
  const sdl::TextLines lines = sdl::layOutText(chat, 15, advance);
  const auto places = placesOf(lines);
  const std::size_t allocations = support::allocationCount();
  const sdl::TextLines copy = lines;
  EXPECT_EQ(support::allocationCount(), allocations);
  EXPECT_EQ(copy.bytes(), lines.bytes());
  for (const std::string& text : {chat + "ok\n", chat.substr(0, chat.size() / 2), chat.substr(chat.find('\n') + 1)}) {
    const sdl::TextLines again = sdl::layOutText(text, 15, advance, chat, copy);
    ASSERT_EQ(placesOf(again), placesOf(sdl::layOutText(text, 15, advance))) << text.size();
  }
  EXPECT_EQ(placesOf(copy), places);
  EXPECT_EQ(placesOf(lines), places);
}

// Every version of the line breaker that the platform is built on breaks these alike, but for what docs/text.md names.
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
      {"no line begins with an ellipsis or a question mark", "你说什么？……", 13, {U"你说什", U"么？……"}},
      {"no line begins with an ideographic space", "行会战\u3000今", 6, {U"行会", U"战\u3000今"}},
      {"double quotes stay with what they quote", "他说“你好”我们", 6, {U"他说", U"“你", U"好”我", U"们"}},
      {"Latin breaks after blanks and hyphens", "bring 2 potions ok? well-met", 7, {U"bring 2", U"potions", U"ok?", U"well-", U"met"}},
      {"numbers keep their signs and separators", "1,200,000 (50%) $5 行", 10, {U"1,200,000", U"(50%) $5", U"行"}},
      {"a sign stays with its letters", "HP+100", 5, {U"HP+10", U"0"}},
      {"a price after a tilde", "价格~$5", 5, {U"价格", U"~$5"}},
      {"a wide opening bracket may begin a line after a letter or digit", "ab 5【行会】", 5, {U"ab 5", U"【行", U"会】"}},
      {"blanks that begin a paragraph stay with what follows", "   abcdef", 5, {U"   ab", U"cdef"}},
      {"emoji break as ideographs, new ones too", "😀😀行 🤣🤣🫩", 5, {U"😀😀", U"行 🤣", U"🤣🫩"}},
      {"an emoji with its variation selector", "\u2764\uFE0Fok", 5, {U"\u2764\uFE0F", U"ok"}},
      {"an isolate after an emoji", "😀\u2066ok", 5, {U"😀\u2066", U"ok"}},
      {"an object replacement character among brackets", "【 \uFFFC ，", 5, {U"【 \uFFFC", U"，"}},
      {"a skin tone stays with its emoji", "👍🏻👍🏻a👍🏻", 5, {U"👍🏻", U"👍🏻a", U"👍🏻"}},
      {"a flag is never parted", "🇨🇳🇯🇵🇰🇷", 5, {U"🇨🇳", U"🇯🇵", U"🇰🇷"}},
      {"nor a flag too wide for any line", "🇨🇳🇯🇵", 1, {U"🇨🇳", U"🇯🇵"}},
      {"a flag among words", "🇨🇳 1-3转 龙腾四海", 8, {U"🇨🇳 1-3", U"转 龙腾", U"四海"}},
      {"an odd regional indicator stands alone", "🇨🇳🇯行a🇨b", 4, {U"🇨🇳", U"🇯行", U"a🇨b"}},
      {"a sequence joined by U+200D is never parted", "行👨\u200D👩\u200D👧行", 6, {U"行", U"👨\u200D👩\u200D👧", U"行"}},
      {"keycaps and variation selectors stay with their character", "1\uFE0F\u20E32\uFE0F\u20E3", 1, {U"1\uFE0F\u20E3", U"2\uFE0F\u20E3"}},
      {"bad bytes break as the character that replaces them",
       "\xF0\x9F\x87行\x80\x80会\xFF\xF0\x9F\x87\xA8",
       4,
       {U"\uFFFD行", U"\uFFFD会", U"\uFFFD🇨"}},
  };
  for (const auto& [what, text, wrapWidth, expected] : cases) EXPECT_EQ(layOut(text, wrapWidth), expected) << what;
}

// What docs/text.md names as breaking otherwise on the older version of the line breaker than on the newer, as each does.
TEST(TextLayout, BreaksOtherwiseOnlyWhereTheReadmeSays) {
  const bool onNewer = U_ICU_VERSION_MAJOR_NUM >= 74;
  const struct {
    const char* what;
    std::string_view text;
    float wrapWidth;
    Lines older;
    Lines newer;
  } cases[] = {
      {"single quotes between wide characters",
       "他说‘你好’我们",
       6,
       {U"他", U"说‘你", U"好’我", U"们"},
       {U"他说", U"‘你", U"好’我", U"们"}},
      {"single quotes among letters break alike", "don’t ‘go’", 6, {U"don’t", U"‘go’"}, {U"don’t", U"‘go’"}},
      {"a vertical form of a comma, colon or semicolon before a letter or digit",
       "ab\uFE10cd ef ab\uFE13cd ef",
       5,
       {U"ab\uFE10c", U"d ef", U"ab\uFE13c", U"d ef"},
       {U"ab\uFE10", U"cd ef", U"ab\uFE13", U"cd ef"}},
      {"symbols of the emoji planes that are no emoji",
       "a b🄍cd a b🢰cd",
       4,
       {U"a b", U"🄍cd", U"a b", U"🢰cd"},
       {U"a", U"b🄍c", U"d a", U"b🢰c", U"d"}},
      {"CJK strokes and ideographic description characters new to Unicode",
       "a b\u31E4cd a b\u2FFCcd",
       4,
       {U"a", U"b\u31E4c", U"d a", U"b\u2FFCc", U"d"},
       {U"a b", U"\u31E4cd", U"a b", U"\u2FFCcd"}},
      {"Balinese letters", "a \u1B13\u1B13", 4, {U"a", U"\u1B13\u1B13"}, {U"a \u1B13", U"\u1B13"}},
      {"marks new to Unicode", "a\u0897a\u0897", 1, {U"a", U"\u0897", U"a", U"\u0897"}, {U"a\u0897", U"a\u0897"}},
      {"emoji new to Unicode keep their skin tones alike", "🫩🏻🫩🏻", 5, {U"🫩🏻", U"🫩🏻"}, {U"🫩🏻", U"🫩🏻"}},
  };
  for (const auto& [what, text, wrapWidth, older, newer] : cases) EXPECT_EQ(layOut(text, wrapWidth), onNewer ? newer : older) << what;
}

// Each ordered pair of common characters, after a letter and a blank, and between ideographs, in a box that holds the first of the
// pair and what comes before it: how the lines fall, as both versions of the line breaker had it when this was written. Where it
// fails, lay the pairs out on both versions to find what breaks apart, and name it in docs/text.md and the test above.
TEST(TextLayout, BreaksPairsOfCommonCharactersAlikeOnEveryVersion) {
  std::vector<std::u32string> characters;
  for (char32_t character = U'!'; character <= U'~'; ++character) characters.emplace_back(1, character);
  for (
      const char32_t character : std::u32string_view(
          U"的一是不了人我在有他这中大来上国个到说们为子和你地出道也时年得就那要下以生会自着去之过家学，。！？、；：“”（）"
          U"【】《》「」『』〈〉〔〕｛｝…—～·％＋－＝＄￥＆＠＃\u3000©™€£¥°±×÷§•→★♪😀❤👍🤣✨⭐🫩"))
    characters.emplace_back(1, character);
  for (const std::u32string_view cluster : {U"❤\uFE0F", U"👍🏻", U"🇨🇳", U"1\uFE0F\u20E3", U"👨\u200D👩\u200D👧"})
    characters.emplace_back(cluster);

  std::uint64_t fingerprint = 14695981039346656037u;
  const auto take = [&](const sdl::TextLine& line) { fingerprint = (fingerprint ^ line.glyphs().size()) * 1099511628211u; };
  for (const std::u32string& first : characters) {
    float width = 0;
    for (const char32_t character : first) width += advance(character);
    for (const std::u32string& second : characters) {
      for (const sdl::TextLine& line : sdl::layOutText(utf8(U"x " + first + second), 2 + width, advance)) take(line);
      for (const sdl::TextLine& line : sdl::layOutText(utf8(U"行" + first + second + U"行"), 2 + width, advance)) take(line);
    }
  }
  EXPECT_EQ(fingerprint, 4658894213363280436u);
}

// Each character next to a regional indicator, a joiner, a blank, a letter and an ideograph, in turn.
TEST(TextLayout, TakesEveryCharacterInEveryCompany) {
  constexpr char32_t company[] = {0x1F1E8, 0x200D, U' ', U'a', U'行'};
  std::u32string characters;
  for (char32_t character = 0; character <= 0x10FFFF; ++character) {
    if (character < 0xD800 || character > 0xDFFF) (characters += character) += company[character % std::size(company)];
  }
  const std::string text = utf8(characters);
  for (const float wrapWidth : {7.f, 0.f}) {
    std::size_t laidOut = 0;
    for (const std::u32string& line : layOut(text, wrapWidth)) laidOut += line.size();
    EXPECT_GT(laidOut, characters.size() * 9 / 10) << wrapWidth;
  }
}

// A line too narrow for any character holds one cluster: every character of the common blocks of Chinese and Latin text is parted
// from each of its neighbours, however these may join it, exactly where the cluster iterator finds a boundary.
TEST(TextLayout, CutsBetweenClustersWhereverTheClusterIteratorDoes) {
  const std::pair<char32_t, char32_t> blocks[] = {{0x21, 0x7E},     {0x2010, 0x2027}, {0x202A, 0x205E}, {0x3000, 0x30FF},
                                                  {0x3400, 0x4DBF}, {0x4E00, 0x9FFF}, {0xFF01, 0xFFEE}};
  constexpr char32_t neighbours[] = {U'a', U'行', 0x0301, 0x200D, 0x0600, 0x1F1E8, 0x1100, 0x1161, 0x0915, 0x094D, 0x1F600, 0x1F3FB};
  UErrorCode status = U_ZERO_ERROR;
  const std::unique_ptr<UBreakIterator, void (*)(UBreakIterator*)> clusters(ubrk_open(UBRK_CHARACTER, "zh", nullptr, 0, &status),
                                                                            ubrk_close);
  ASSERT_TRUE(U_SUCCESS(status));
  for (const char32_t neighbour : neighbours) {
    std::u32string text;
    for (const auto& [first, last] : blocks) {
      for (char32_t character = first; character <= last; ++character) ((text += neighbour) += character) += neighbour;
    }
    std::u16string units;
    std::vector<std::size_t> characterOfUnit;
    for (std::size_t at = 0; at < text.size(); ++at) {
      const char32_t character = text[at];
      characterOfUnit.push_back(at);
      if (character < 0x10000) {
        units += static_cast<char16_t>(character);
      } else {
        units += static_cast<char16_t>(0xD7C0 + (character >> 10));
        units += static_cast<char16_t>(0xDC00 | (character & 0x3FF));
        characterOfUnit.push_back(at);
      }
    }
    characterOfUnit.push_back(text.size());
    ubrk_setText(clusters.get(), units.data(), static_cast<std::int32_t>(units.size()), &status);
    ASSERT_TRUE(U_SUCCESS(status));
    std::vector<std::size_t> expected;
    for (std::int32_t unit = ubrk_next(clusters.get()); unit != UBRK_DONE; unit = ubrk_next(clusters.get()))
      expected.push_back(characterOfUnit[static_cast<std::size_t>(unit)]);

    std::vector<std::size_t> ends;
    for (const sdl::TextLine& line : sdl::layOutText(utf8(text), 0.5f, advance))
      ends.push_back((ends.empty() ? 0 : ends.back()) + line.glyphs().size());
    const auto [end, cluster] = std::ranges::mismatch(ends, expected);
    ASSERT_TRUE(end == ends.end() && cluster == expected.end())
        << "next to U+" << std::hex << static_cast<std::uint32_t>(neighbour) << ", at U+"
        << static_cast<std::uint32_t>(text[std::min(end == ends.end() ? text.size() : *end, text.size() - 1)]);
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

// The height found from the line breaks alone is the height that laying the text out gives, to the bit, or both refuse the size,
// whatever the text holds and whichever style was asked for before: among them fonts of another line height whose names are as long, and
// differ in their first or last byte.
TEST(Typesetter, GivesTheHeightThatItMeasuresWithoutLayingTheTextOut) {
  const std::string_view texts[] = {"",           "a",        "行会名字", "a\n",          "\n",           "a\nb\n\nc",
                                    "a\r\nb",     "a\r\rb",   "\r\n\n",   "a\vb\fc",      "a\u0085b",     "a\u2028b\u2029c",
                                    "\xC2",       "a\xC2\nb", "\xE2\x80", "a\xE2\x80\nb", "\xE2\x80\xAA", "\xC2\xC2\x85",
                                    "\xC0\x85\n", "\x85\xA8", "a\tb  c"};
  const engine::TextStyle styles[] = {{"", 20},
                                      {"微软雅黑", 13},
                                      {"no such family", 22.5f},
                                      {"DejaVu Sans", 36},
                                      {"EejaVu Sans", 36},
                                      {"DejaVu Sans", 36},
                                      {"DejaVu Sanz", 36},
                                      {"DejaVu Sans Mono", 36},
                                      {"EejaVu Sans Mono", 36},
                                      {"DejaVu Sans Mono", 36},
                                      {"DejaVu Sans Monk", 36},
                                      {"DejaVu Serif Condensed", 36},
                                      {"DejaVu Serif Condenses", 36},
                                      {"DejaVu Serif Condensed", 36},
                                      {"", -0.f},
                                      {"", std::numeric_limits<float>::quiet_NaN()},
                                      {"", 20, 30},
                                      {"", 0},
                                      {"", -1},
                                      {"", 1e6f},
                                      {"", 20, std::numeric_limits<float>::quiet_NaN()},
                                      {"", 20, -5}};
  sdl::Typesetter measuring;
  sdl::Typesetter counting;
  for (const engine::TextStyle& style : styles) {
    for (const std::string_view text : texts) {
      // The bits of the height, or that the size is refused.
      const auto outcome = [](auto ask) {
        try {
          return std::to_string(std::bit_cast<std::uint32_t>(ask()));
        } catch (const std::invalid_argument&) {
          return std::string("refused");
        }
      };
      EXPECT_EQ(outcome([&] { return counting.height(text, style); }), outcome([&] { return measuring.measure(text, style).height; }))
          << testing::PrintToString(std::string(text)) << " at " << style.size << " in '" << style.font << "' " << style.wrapWidth;
    }
  }
}

// Texts of one line are passed over sixteen bytes at a time, and shorter ones at once: a break, or a byte that only looks like the
// start of one, is found at any place of a text of any length around those sixteen, between letters, blanks or Chinese characters.
TEST(Typesetter, FindsTheLineBreaksOfATextWhereverTheyStand) {
  const std::string_view breaks[] = {"\n", "\r\n", "\r", "\f", "\u0085", "\u2029", "\t", "\xE2\x80\xAA", "\xC2", "\u00A0", ""};
  const std::string_view fillers[] = {"a", " ", "行"};
  sdl::Typesetter measuring;
  sdl::Typesetter counting;
  const engine::TextStyle style{"", 20};
  for (const std::string_view filler : fillers) {
    for (std::size_t length = 0; length <= 20; ++length) {
      for (std::size_t at = 0; at <= length; ++at) {
        for (const std::string_view lineBreak : breaks) {
          std::string text;
          for (std::size_t place = 0; place < length; ++place) text.append(place == at ? lineBreak : filler);
          if (at == length) text.append(lineBreak);
          EXPECT_EQ(counting.height(text, style), measuring.measure(text, style).height) << testing::PrintToString(text);
        }
      }
    }
  }
}

// What a typesetter keeps of the last text and style is never given for another style: whatever was asked before, each text
// measures as a typesetter that was asked nothing before measures it.
TEST(Typesetter, MeasuresEachStyleAsIfAskedFirst) {
  const std::string eight = "行会战今晚八点开";
  const struct {
    const char* what;
    std::string_view text;
    engine::TextStyle before;
    engine::TextStyle style;
  } cases[] = {
      {"another wrap width", eight, {"", 24}, {"", 24, 24}},
      {"a wrap width after none, of a text whose height has been asked", eight, {"", 24, 0}, {"", 24, 48}},
      {"no wrap width after one", eight, {"", 24, 24}, {"", 24}},
      {"the default font after another of the same size", "a", {"DejaVu Sans", 36}, {"", 36}},
      {"another font after the default", "a", {"", 36}, {"DejaVu Sans", 36}},
      {"another size", "a\nb", {"", 20}, {"", 20.5f}},
  };
  for (const auto& [what, text, before, style] : cases) {
    sdl::Typesetter fresh;
    const Size expected = fresh.measure(text, style);
    const float expectedHeight = sdl::Typesetter().height(text, style);
    sdl::Typesetter typesetter;
    for (const bool measureFirst : {true, false}) {
      if (measureFirst) {
        typesetter.measure(text, before);
      } else {
        typesetter.height(text, before);
      }
      EXPECT_EQ(typesetter.height(text, style), expectedHeight) << what;
      EXPECT_EQ(typesetter.measure(text, style), expected) << what;
      typesetter.height(text, before);
      EXPECT_EQ(typesetter.measure(text, style), expected) << what;
    }
  }
}

// A text named by the stamp of its copy is known again by it, and a text under another stamp, or under none, is read: each measure
// and picture is as a fresh typesetter gives it.
TEST(Typesetter, KnowsATextByItsStampAndReadsEveryOther) {
  const std::string chat = "行会战今晚八点开始\n大家准时上线";
  const std::string longer = chat + "\nok";
  struct Step {
    std::string_view text;
    std::uint64_t stamp;
    float size = 20;
  };
  const struct {
    const char* what;
    std::vector<Step> steps;
  } cases[] = {
      {"another text under another stamp", {{chat, 1}, {longer, 2}}},
      {"another text under none, after none", {{chat, 0}, {longer, 0}}},
      {"another text under none, after a stamp", {{chat, 1}, {longer, 0}}},
      {"the same text stamped after it was not, then another", {{chat, 0}, {chat, 1}, {longer, 2}}},
      {"the same stamp in another size", {{chat, 1}, {chat, 1, 24}}},
      {"a stamp met again after another text", {{chat, 1}, {longer, 2}, {chat, 1}}},
  };
  for (const auto& [what, steps] : cases) {
    // Measured alone, and drawn alone, as either may come first.
    for (const bool drawn : {false, true}) {
      sdl::Typesetter typesetter;
      for (const auto& [text, stamp, size] : steps) {
        const engine::TextStyle style{.size = size, .wrapWidth = 60};
        if (drawn) {
          EXPECT_EQ(typesetter.picture(text, style, {}, 1, nullptr, stamp).lines.size(),
                    sdl::Typesetter().picture(text, style, {}, 1).lines.size())
              << what;
        } else {
          EXPECT_EQ(typesetter.measureStamped(text, style, stamp), sdl::Typesetter().measure(text, style)) << what;
        }
      }
    }
  }
}

// A text given in a copy is laid out as if afresh, whichever copy it was made in place of and whichever was measured last: only a copy
// made in place of the one laid out last is taken at its word for how much of that one it begins with.
TEST(Typesetter, LaysOutACopyAsAfreshWhateverCameBefore) {
  std::string chat;
  for (int line = 0; chat.size() < 40'000; ++line) chat += "行会战今晚八点开始 " + std::to_string(line) + "\n";
  const std::size_t middle = chat.find('\n', chat.size() / 2) + 1;
  std::string edited = chat;
  edited.replace(middle, 3, "ok ");
  std::string early = chat;
  early.replace(100, 3, "ok ");
  const std::string trimmed = chat.substr(chat.find('\n') + 1) + "gg\n";
  // Lines as long as one another that all end alike, so that each run of them ends at the first line end past its most bytes.
  std::string guild;
  for (int line = 10'000; guild.size() < 100'000; ++line) guild += "player" + std::to_string(line) + " joined the guild\n";
  const std::size_t runLines = (16'384 + guild.find('\n')) / (guild.find('\n') + 1);
  std::string guildWithoutARun = guild;
  guildWithoutARun.erase(2 * runLines * (guild.find('\n') + 1), runLines * (guild.find('\n') + 1));
  // Each step is a copy of a text, made in place of the copy of the step that `before` names (-1 for none), measured if asked; the
  // last is drawn.
  struct Step {
    std::string text;
    int before;
    bool measured = true;
    float size = 20;
  };
  const struct {
    const char* what;
    std::vector<Step> steps;
  } cases[] = {
      {"a line added", {{chat, -1}, {chat + "ok\n", 0}}},
      {"lines added one after another", {{chat, -1}, {chat + "ok\n", 0}, {chat + "ok\ngg\n", 1}}},
      {"a line in the middle written anew", {{chat, -1}, {edited, 0}}},
      {"the first line dropped and one added", {{chat, -1}, {trimmed, 0}}},
      {"the same text in another copy", {{chat, -1}, {chat, 0}, {chat + "ok\n", 1}}},
      {"a text that begins alike in a copy made afresh", {{chat, -1}, {chat + "ok\n", -1}}},
      {"made in place of a copy that was not measured", {{chat, -1}, {early, 0, false}, {early + "ok\n", 1}}},
      {"made in place of a copy measured in another size", {{chat, -1}, {early, 0, true, 24}, {early + "ok\n", 1}}},
      {"two labels of the same text, one after the other", {{chat, -1}, {chat, -1}, {early + "ok\n", 0}, {chat + "gg\n", 1}}},
      {"cut short", {{chat, -1}, {chat.substr(0, middle), 0}}},
      {"a last line that grows", {{chat + "ok", -1}, {chat + "ok gg", 0}}},
      {"a line inserted in the middle", {{chat, -1}, {chat.substr(0, middle) + "ok\n" + chat.substr(middle), 0}}},
      {"a line added at the start", {{chat, -1}, {"ok\n" + chat, 0}}},
      {"the first line dropped", {{chat, -1}, {chat.substr(chat.find('\n') + 1), 0}}},
      // The carriage return that ends a run meets a line feed, past what the two begin with.
      {"a line feed after a carriage return", {{std::string(17'000, 'a') + "\rb", -1}, {std::string(17'000, 'a') + "\r\nb", 0}}},
      {"the first lines dropped, one after another", {{chat, -1}, {trimmed, 0}, {trimmed.substr(trimmed.find('\n') + 1) + "20:30\n", 1}}},
      {"the lines of a run in the middle dropped", {{guild, -1}, {guildWithoutARun, 0}}},
      {"the lines of a run in the middle dropped, in a copy made afresh", {{guild, -1}, {guildWithoutARun, -1}}},
  };
  for (const auto& [what, steps] : cases) {
    for (const bool drawn : {false, true}) {
      sdl::Typesetter typesetter;
      std::vector<std::shared_ptr<const engine::TextCopy>> copies;
      for (const auto& [text, before, measured, size] : steps) {
        copies.push_back(engine::TextCopy::make(text, before < 0 ? nullptr : copies[static_cast<std::size_t>(before)].get()));
        const engine::TextStyle style{.size = size, .wrapWidth = 300};
        const engine::TextCopy& copy = *copies.back();
        if (drawn) {
          if (measured) (void)typesetter.picture(text, style, {}, 1, nullptr, copy.stamp(), &copy);
        } else if (measured) {
          EXPECT_EQ(typesetter.measureCopy(copy, style), sdl::Typesetter().measure(text, style)) << what;
        }
      }
      const engine::TextCopy& last = *copies.back();
      const engine::TextStyle style{.size = steps.back().size, .wrapWidth = 300};
      EXPECT_EQ(placesOf(typesetter.picture(last.view(), style, {}, 1, nullptr, last.stamp(), &last).lines),
                placesOf(sdl::Typesetter().picture(last.view(), style, {}, 1).lines))
          << what << (drawn ? ", drawn" : ", measured");
    }
  }
}

// A copy made in place of the one laid out last keeps the lines of all that it holds of it, wherever that now stands: a line added, a
// line in the middle written anew or inserted, the first lines dropped.
TEST(Typesetter, KeepsTheLinesOfWhatACopyHoldsOfTheOneBefore) {
  std::string chat;
  for (int line = 0; chat.size() < 40'000; ++line) chat += "行会战今晚八点开始 " + std::to_string(line) + "\n";
  const std::size_t middle = chat.find('\n', chat.size() / 2) + 1;
  const std::size_t first = chat.find('\n') + 1;
  std::string edited = chat;
  edited.replace(middle, 3, "ok ");
  const struct {
    const char* what;
    std::string text;
    /// Lines of the text before and after and how far the second are from the first, each in a stretch that both hold.
    std::vector<std::pair<std::size_t, std::ptrdiff_t>> kept;
  } cases[] = {
      {"a line added", chat + "ok\n", {{10, 0}, {1'000, 0}}},
      {"a line written anew", edited, {{10, 0}, {1'000, 0}}},
      {"a line inserted", chat.substr(0, middle) + "ok\n" + chat.substr(middle), {{10, 0}, {1'000, 1}}},
      {"the first line dropped and one added", chat.substr(first) + "ok\n", {{100, -1}, {1'000, -1}}},
  };
  const engine::TextStyle style{.size = 20, .wrapWidth = 300};
  for (const auto& [what, text, kept] : cases) {
    sdl::Typesetter typesetter;
    const auto before = engine::TextCopy::make(chat);
    const auto after = engine::TextCopy::make(text, before.get());
    const sdl::TextPicture old = typesetter.picture(chat, style, {}, 1, nullptr, before->stamp(), before.get());
    const sdl::TextPicture now = typesetter.picture(text, style, {}, 1, nullptr, after->stamp(), after.get());
    ASSERT_GT(old.lines.size(), 1'100U);
    for (const auto& [line, shift] : kept) {
      EXPECT_EQ(&now.lines[static_cast<std::size_t>(static_cast<std::ptrdiff_t>(line) + shift)], &old.lines[line])
          << what << ", line " << line;
    }
  }
}

// A line exactly as wide as its box stays whole, whatever the sum of its advances is rounded to.
TEST(Typesetter, FillsABoxAsWideAsTheLine) {
  sdl::Typesetter typesetter;
  for (float size = 12; size < 36; size += 0.1f) {
    const float one = typesetter.measure("国", {"", size}).width;
    for (const float wrapWidth : {4 * size, 4 * one}) {
      const engine::TextStyle style{"", size, wrapWidth};
      ASSERT_EQ(typesetter.measure("国国国国", style).height, typesetter.measure("国", style).height) << size << " in " << wrapWidth;
      ASSERT_EQ(typesetter.measure("国国国国国", style).height, 2 * typesetter.measure("国", style).height) << size << " in " << wrapWidth;
    }
  }
}

// The lines of a text are laid out once for all scales, and a text that grows at its end keeps the lines of its start.
TEST(Typesetter, SharesTheLinesOfATextAcrossScalesAndWithTheTextAsItGrows) {
  std::string chat;
  for (int line = 0; line < 3'000; ++line) chat += "行会战今晚八点开始 " + std::to_string(line) + "\n";
  const engine::TextStyle style{"", 20, 400};
  sdl::Typesetter typesetter;
  sdl::TextCache cache(typesetter);
  const engine::TextRun run{.text = chat, .style = style};
  const sdl::TextLine* first = &cache.picture(run, 1).lines[0];
  const sdl::TextLine* last = &cache.picture(run, 1).lines.back();
  typesetter.measure("another text", style);
  EXPECT_EQ(&cache.picture(run, 2).lines[0], first);
  EXPECT_EQ(&cache.picture(run, 0.75f).lines.back(), last);

  const std::string longer = chat + "ok\n";
  const sdl::TextPicture before = typesetter.picture(chat, style, {}, 1);
  const sdl::TextPicture grown = typesetter.picture(longer, style, {}, 1);
  EXPECT_EQ(&grown.lines[0], &before.lines[0]);
  EXPECT_NE(&grown.lines.back(), &before.lines.back());
  EXPECT_EQ(grown.lines.size(), cache.picture(run, 1).lines.size() + 1);
  EXPECT_EQ(grown.size.height, typesetter.measure(longer, {"", 20, 400}).height);
}

// A place in whole pixels far beyond any picture, or no number, stands at the farthest pixel, on its side or the near one.
TEST(WholePixels, HoldsAnyPlaceWithinTheFarthestPixel) {
  constexpr int farthest = sdl::farthestPixel;
  const std::pair<double, int> cases[] = {
      {0, 0},
      {-0.0, 0},
      {7, 7},
      {-7, -7},
      {farthest - 1, farthest - 1},
      {farthest, farthest},
      {farthest + 1.0, farthest},
      {-farthest + 1.0, -farthest + 1},
      {-farthest, -farthest},
      {-farthest - 1.0, -farthest},
      {3e9, farthest},
      {-3e9, -farthest},
      {1e300, farthest},
      {-1e300, -farthest},
      {std::numeric_limits<double>::infinity(), farthest},
      {-std::numeric_limits<double>::infinity(), -farthest},
      {std::numeric_limits<double>::quiet_NaN(), -farthest},
  };
  for (const auto& [place, whole] : cases) EXPECT_EQ(sdl::wholePixels(place), whole) << place;
}

/// For the tests that hold the typesetter's glyphs to those of the font library itself: the library is started for each, and stopped
/// after it whatever it found.
class LibraryGlyphs : public testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(TTF_Init(), 0); }
  void TearDown() override { TTF_Quit(); }

  /// The face at that size, hinted as the typesetter hints it, and where told without kerning, as the typesetter lays a line out;
  /// null if the library cannot open it.
  static sdl::FontHandle openFace(const std::string& path, int size, long index = 0, bool kerns = true) {
    sdl::FontHandle face(TTF_OpenFontIndex(path.c_str(), size, index));
    if (!face) return face;
    TTF_SetFontHinting(face.get(), TTF_HINTING_LIGHT);
    if (!kerns) TTF_SetFontKerning(face.get(), 0);
    return face;
  }
  /// The same of the face that the typesetter takes by default.
  static sdl::FontHandle openDefaultFace(int size, bool kerns = true) {
    const sdl::FontFile file = sdl::findFont("微软雅黑");
    return openFace(file.path, size, file.index, kerns);
  }
};

// The face is read from the file mapped in memory, and measures as the same face opened from the file on disk does: each advance and
// the line height, at several sizes, of letters, ideographs, blanks and characters that the face lacks. Their glyphs are loaded by
// the face that renders them, which measures them so.
TEST_F(LibraryGlyphs, MeasuresAsTheFontReadFromItsFileDoes) {
  sdl::Typesetter typesetter;
  std::u32string characters = U"ajWÅ行、\u3000\u00A0\u1780\U0001F600\U0010FFFD";
  for (char32_t character = 0x21; character < 0x7F; character += 3) characters += character;
  for (char32_t character = 0x4E00; character <= 0x9FA5; character += 97) characters += character;
  for (const int size : {7, 20, 33, 150}) {
    const sdl::FontHandle font = openDefaultFace(size);
    ASSERT_TRUE(font);
    for (const char32_t character : characters) {
      int advance = 0;
      TTF_GlyphMetrics32(font.get(), character, nullptr, nullptr, nullptr, nullptr, &advance);
      const Size measured = typesetter.measure(utf8({&character, 1}), {.size = static_cast<float>(size)});
      EXPECT_EQ(measured.width, static_cast<float>(advance)) << size << " " << static_cast<std::uint32_t>(character);
      EXPECT_EQ(measured.height, static_cast<float>(TTF_FontHeight(font.get())));
    }
  }
}

/// The character's picture as the font library blends it from the same face, alone on a line in a picture as large as `painted`, with
/// its margin: on a surface that grows to take in what reaches left of the pen or above the line, cut to the picture as what is
/// painted is.
sdl::Image libraryPicture(TTF_Font& font, char32_t character, const sdl::TextPicture& picture, const sdl::Image& painted) {
  sdl::Image expected(painted.width(), painted.height(), 0x00FFFFFF);
  const sdl::SurfaceHandle glyph(TTF_RenderGlyph32_Blended(&font, character, {255, 255, 255, 255}));
  if (!glyph) return expected;
  int left = 0;
  int top = 0;
  TTF_GlyphMetrics32(&font, character, &left, nullptr, nullptr, &top, nullptr);
  const int x = static_cast<int>(picture.margin) + std::min(0, left);
  const int y = static_cast<int>(picture.margin) + std::min(0, TTF_FontAscent(&font) - top);
  for (int row = 0; row < glyph->h; ++row) {
    for (int column = 0; column < glyph->w; ++column) {
      const std::uint32_t alpha = static_cast<const std::uint32_t*>(glyph->pixels)[row * glyph->pitch / 4 + column] >> 24;
      if (alpha == 0 || y + row < 0 || y + row >= expected.height() || x + column < 0 || x + column >= expected.width()) continue;
      expected.row(y + row)[x + column] = alpha << 24 | 0x00FFFFFF;
    }
  }
  return expected;
}

// Each glyph is painted as the font library blends it from the same face: every ideograph at the size of most labels, and at sizes
// small and large a sample of them, with letters, digits, punctuation, marks, blanks and characters that the face lacks, each the
// pixels of a picture of the character alone, to the bit.
TEST_F(LibraryGlyphs, PaintsEachGlyphAsTheFontLibraryBlendsIt) {
  sdl::Typesetter typesetter;
  std::u32string others = U"，。！？、：；“”‘’（）《》【】…—～·\u3000\u00A0\u0300\u0E01\u1780\U0001F600\U0001F1E8\u200D\uFFFD\U0010FFFD";
  for (char32_t character = 0x21; character < 0x7F; ++character) others += character;
  int compared = 0;
  for (const auto& [size, step] : {std::pair{20, 1}, std::pair{9, 41}, std::pair{47, 37}}) {
    const sdl::FontHandle font = openDefaultFace(size);
    ASSERT_TRUE(font);
    std::u32string characters = others;
    for (char32_t character = 0x4E00; character <= 0x9FA5; character += step) characters += character;
    for (const char32_t character : characters) {
      const sdl::TextPicture picture =
          typesetter.picture(utf8({&character, 1}), {.size = static_cast<float>(size)}, engine::HAlign::left, 1);
      if (picture.width == 0) continue;
      const std::shared_ptr<const sdl::Image> painted = typesetter.paint(picture, 0, 0);
      const sdl::Image expected = libraryPicture(*font, character, picture, *painted);
      for (int row = 0; row < painted->height(); ++row) {
        ASSERT_TRUE(std::ranges::equal(painted->row(row), expected.row(row)))
            << "size " << size << ", U+" << std::hex << static_cast<std::uint32_t>(character) << ", row " << std::dec << row;
      }
      ++compared;
    }
  }
  EXPECT_GT(compared, 21'000);
}

// A character that the face lacks is drawn as the face's box for it, its glyph of index 0, as the library draws it: from the outline
// that measuring it kept, rendered anew once the glyph cache has let its glyph go, and measured where two others took its place in
// the table of advances, at sizes small and large.
TEST_F(LibraryGlyphs, DrawsACharacterThatTheFaceLacksAsTheFacesBoxWhateverWentBefore) {
  using Before = void (*)(sdl::Typesetter&, char32_t, const engine::TextStyle&);
  const struct {
    const char* what;
    Before before;
  } cases[] = {
      {"drawn first", [](sdl::Typesetter&, char32_t, const engine::TextStyle&) {}},
      {"drawn again once its glyph was let go",
       [](sdl::Typesetter& typesetter, char32_t lacked, const engine::TextStyle& style) {
         (void)typesetter.paint(typesetter.picture(utf8({&lacked, 1}), style, {}, 1), 0, 0);
         for (char32_t ideograph = 0x4E00; ideograph < 0x4E00 + 200; ++ideograph)
           (void)typesetter.paint(typesetter.picture(utf8({&ideograph, 1}), style, {}, 1), 0, 0);
       }},
      {"after two ideographs that take its place in the table of advances",
       [](sdl::Typesetter& typesetter, char32_t lacked, const engine::TextStyle& style) {
         const char32_t place = lacked % 0x2000;
         (void)typesetter.measure(utf8(std::u32string{0x6000 + place, 0x8000 + place}), style);
       }},
  };
  for (const int size : {9, 20, 47}) {
    const sdl::FontHandle font = openDefaultFace(size);
    ASSERT_TRUE(font);
    const engine::TextStyle style{.size = static_cast<float>(size)};
    // A letter of a script that it lacks, an emoji and a character of private use.
    for (const char32_t lacked : {U'\u1780', U'\U0001F600', U'\uE000'}) {
      ASSERT_EQ(TTF_GlyphIsProvided32(font.get(), lacked), 0);
      for (const auto& [what, before] : cases) {
        std::array<char, 16> code{};
        std::snprintf(code.data(), code.size(), "U+%04X", static_cast<unsigned>(lacked));
        const std::string where = std::string(what) + ", " + code.data() + " at " + std::to_string(size) + " pixels";
        // Keeping the glyphs of no more than about 20 ideographs.
        sdl::Typesetter typesetter(20'000);
        before(typesetter, lacked, style);
        const sdl::TextPicture picture = typesetter.picture(utf8({&lacked, 1}), style, {}, 1);
        const std::shared_ptr<const sdl::Image> painted = typesetter.paint(picture, 0, 0);
        const sdl::Image box = libraryPicture(*font, lacked, picture, *painted);
        bool inked = false;
        for (int row = 0; row < box.height(); ++row)
          inked = inked || std::ranges::any_of(box.row(row), [](std::uint32_t pixel) { return pixel >> 24 != 0; });
        ASSERT_TRUE(inked) << where;
        for (int row = 0; row < painted->height(); ++row)
          ASSERT_TRUE(std::ranges::equal(painted->row(row), box.row(row))) << where << ", row " << row;
      }
    }
  }
}

// A file is mapped as it is, or refused with one line that names it and says why.
TEST(MappedFile, HoldsTheBytesOfTheFileOrSaysWhyNot) {
  const test::ArtFolder art;
  const std::filesystem::path& folder = art.path();
  const std::string bytes = std::string("\0font\xFF", 6) + std::string(70'000, 'x');
  std::ofstream((folder / "font.ttf").string(), std::ios::binary) << bytes;
  std::ofstream((folder / "empty.ttf").string(), std::ios::binary).flush();

  const sdl::MappedFile mapped((folder / "font.ttf").string());
  ASSERT_EQ(mapped.bytes().size(), bytes.size());
  EXPECT_EQ(std::memcmp(mapped.bytes().data(), bytes.data(), bytes.size()), 0);

  for (const auto& [name, cause] :
       {std::pair{"gone.ttf", "cannot open"}, std::pair{"", "it is not a file"}, std::pair{"empty.ttf", "it is empty"}}) {
    const std::string path = (folder / name).string();
    try {
      sdl::MappedFile refused(path);
      ADD_FAILURE() << "mapped " << path;
    } catch (const std::runtime_error& error) {
      EXPECT_THAT(error.what(), testing::AllOf(testing::HasSubstr(sdl::quote(path) + ":"), testing::HasSubstr(cause),
                                               testing::Not(testing::HasSubstr("\n"))));
    }
  }
}

/// Draws with a painter of its own, in software, through caches of the budgets given.
struct Drawing {
  Drawing(int width, int height, float scale, std::size_t glyphBudget, std::size_t textBudget)
      : typesetter(glyphBudget),
        texts(typesetter, textBudget),
        surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_XRGB8888)),
        renderer(SDL_CreateSoftwareRenderer(surface.get())),
        painter(*renderer, texts),
        view{{0, 0, static_cast<float>(width) / scale, static_cast<float>(height) / scale}, scale} {}

  std::vector<std::uint32_t> draw(const engine::DrawList& list) {
    painter.clear({});
    painter.draw(list, view);
    SDL_RenderFlush(renderer.get());
    const auto* pixels = static_cast<const std::uint32_t*>(surface->pixels);
    return {pixels, pixels + std::ptrdiff_t{surface->w} * surface->h};
  }

  sdl::Typesetter typesetter;
  sdl::TextCache texts;
  sdl::SurfaceHandle surface;
  sdl::RendererHandle renderer;
  sdl::Painter painter;
  sdl::View view;
};

// Every font size from 0 to the largest is measured and drawn at every scale, none, the least and the largest float among them, in
// pieces no larger than a piece; the painter draws it so under any transform, infinite and no number among them. Any other size is
// refused with one line, whatever else is asked.
TEST(Typesetter, DrawsEveryFontSizeItTakesAtEveryScaleAndRefusesTheRest) {
  using Limits = std::numeric_limits<float>;
  const float inf = Limits::infinity();
  const float nan = Limits::quiet_NaN();
  const float scales[] = {0, Limits::denorm_min(), 1e-30f, 1, 2.5f, 3e38f, Limits::max(), inf, nan, -1};
  sdl::Typesetter typesetter;
  Drawing drawing(64, 48, 2, std::size_t{1} << 20, std::size_t{1} << 20);
  const std::string text = "行 a\n\nj Å 行会";
  for (const float size : {0.f, Limits::denorm_min(), 1e-40f, 1e-3f, 20.f, 1e5f}) {
    SCOPED_TRACE(size);
    const engine::TextStyle style{.size = size};
    const Size measured = typesetter.measure(text, style);
    EXPECT_EQ(measured.isEmpty(), size == 0);
    EXPECT_EQ(typesetter.height(text, style), measured.height);
    for (const float wrapWidth : {-1.f, Limits::denorm_min(), size, Limits::max(), inf, nan}) {
      const engine::TextStyle wrapped{.size = size, .wrapWidth = wrapWidth};
      EXPECT_EQ(typesetter.measure(text, wrapped).isEmpty(), size == 0);
      const sdl::TextPicture picture = typesetter.picture(text, wrapped, {}, 1);
      if (picture.width > 0) {
        EXPECT_LE(typesetter.paint(picture, picture.columns() - 1, picture.rows() - 1)->width(), 512);
      }
    }
    for (const float scale : scales) {
      SCOPED_TRACE(scale);
      const sdl::TextPicture picture = typesetter.picture(text, style, {}, scale);
      EXPECT_EQ(picture.width == 0, measured.isEmpty() || !(scale > 0 && scale < inf));
      if (picture.width > 0) {
        EXPECT_LE(picture.scale * size, 512);
        for (const auto& [column, row] : {std::pair{0, 0}, std::pair{picture.columns() - 1, picture.rows() - 1}}) {
          const auto image = typesetter.paint(picture, column, row);
          EXPECT_LE(image->width(), sdl::TextPicture::pieceWidth);
          EXPECT_LE(image->height(), sdl::TextPicture::pieceHeight);
        }
      }
      // A node so scaled, and one turned besides, as the scene gives them.
      for (const engine::Transform transform : {engine::Transform{.a = scale, .d = scale, .tx = 3, .ty = 4},
                                                engine::Transform{.a = scale, .b = scale, .c = -scale, .d = scale, .tx = -5}}) {
        const std::vector<std::uint32_t> drawn =
            drawing.draw({engine::TextRun{text, style, {30, 20}, engine::HAlign::centre, engine::VAlign::centre, transform, {255, 0, 0}}});
        if (scale == 0 || measured.isEmpty()) {
          EXPECT_EQ(std::ranges::count(drawn, drawn.front()), std::ssize(drawn));
        }
      }
    }
  }
  // A size of 20 at scale 1 draws a glyph, which the loop above takes for granted.
  const std::vector<std::uint32_t> seen =
      drawing.draw({engine::TextRun{text, {}, {30, 20}, engine::HAlign::left, engine::VAlign::top, {}, {255, 0, 0}}});
  EXPECT_LT(std::ranges::count(seen, seen.front()), std::ssize(seen));

  const std::pair<float, std::string_view> refusedSizes[] = {
      {-Limits::denorm_min(), "from 0 to 100000 points, not -1e-45"},
      {-1.f, "from 0 to 100000 points, not -1"},
      {std::nextafter(1e5f, inf), "from 0 to 100000 points, not 100000.01"},
      {1e30f, "from 0 to 100000 points, not 1e+30"},
      {Limits::max(), "from 0 to 100000 points, not 3.4028235e+38"},
      {inf, "finite"},
      {-inf, "finite"},
      {nan, "finite"},
  };
  for (const auto& refusal : refusedSizes) {
    const float size = refusal.first;
    const std::string_view shown = refusal.second;
    SCOPED_TRACE(size);
    const engine::TextStyle style{.size = size};
    const auto refused = [&](auto ask) {
      try {
        ask();
        ADD_FAILURE() << "taken";
      } catch (const std::invalid_argument& error) {
        EXPECT_EQ(error.what(), "a font size must be " + std::string(shown));
      }
    };
    for (const std::string_view each : {std::string_view(text), std::string_view("a"), std::string_view()}) {
      refused([&] { (void)typesetter.measure(each, style); });
      refused([&] { (void)typesetter.measure(each, {.size = size, .wrapWidth = 100}); });
      refused([&] { (void)typesetter.height(each, style); });
      refused([&] { (void)typesetter.picture(each, style, {}, 1); });
    }
  }
}

// A piece that a picture does not have is refused with one line that names it, whether it is painted or asked of the cache, and a
// picture of nothing to see has none; the cache stays as it was, and no such piece is said to be painted alike.
TEST(Typesetter, RefusesAPieceThatThePictureDoesNotHave) {
  std::string chat;
  for (int line = 0; chat.size() < 5'000; ++line) chat += "行会战今晚八点开始 " + std::to_string(line) + "\n";
  const struct {
    const char* what;
    std::string_view text;
    float size;
    float scale;
  } pictures[] = {
      {"a chat", chat, 20, 1},
      {"a text too small to see", "行会", 1e-40f, 1},
      {"no text", "", 20, 1},
      {"a text at no scale", "行会", 20, 0},
  };
  sdl::Typesetter typesetter;
  for (const auto& each : pictures) {
    const auto& [what, text, size, scale] = each;
    const sdl::TextPicture picture = typesetter.picture(text, {.size = size}, {}, scale);
    const int columns = picture.columns();
    const int rows = picture.rows();
    sdl::TextCache cache(typesetter);
    (void)cache.picture({.text = text, .style = {.size = size}}, scale);
    if (rows > 0) (void)cache.piece(0, 0);
    const std::size_t bytes = cache.bytes();
    for (const std::pair<int, int>& piece : {std::pair{0, 0}, std::pair{-1, 0}, std::pair{0, -1}, std::pair{columns, 0}, std::pair{0, rows},
                                             std::pair{columns - 1, rows}, std::pair{std::numeric_limits<int>::min(), 0}}) {
      if (piece.first >= 0 && piece.first < columns && piece.second >= 0 && piece.second < rows) continue;
      const std::string message = "a text's picture of " + std::to_string(columns) + " by " + std::to_string(rows) +
                                  " pieces has no piece " + std::to_string(piece.first) + ", " + std::to_string(piece.second);
      const auto refused = [&](auto paint) {
        try {
          paint();
          ADD_FAILURE() << each.what << ": piece " << piece.first << ", " << piece.second << " painted";
        } catch (const std::out_of_range& error) {
          EXPECT_EQ(error.what(), message) << each.what;
        }
      };
      refused([&] { (void)typesetter.paint(picture, piece.first, piece.second); });
      refused([&] { (void)cache.piece(piece.first, piece.second); });
      refused([&] { (void)picture.piece(piece.first, piece.second); });
      EXPECT_FALSE(typesetter.paintsAlike(picture, picture, piece.first, piece.second)) << what;
    }
    EXPECT_EQ(cache.bytes(), bytes) << what;
    EXPECT_EQ(cache.piecesPainted(), rows > 0 ? 1 : 0) << what;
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
TEST_F(LibraryGlyphs, PlacesEachGlyphByItsMetrics) {
  const sdl::FontHandle font = openDefaultFace(20, false);
  ASSERT_TRUE(font);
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

/// The bytes of the default font's file.
std::string defaultFontBytes() {
  std::ifstream file(sdl::findFont("微软雅黑").path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

/// The big-endian number of `size` bytes at `at`.
std::uint32_t numberAt(std::string_view bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int byte = 0; byte < size; ++byte) value = value << 8 | static_cast<unsigned char>(bytes.at(at + byte));
  return value;
}

/// Where each face's table of tables lies, of which a collection of faces lists where they lie.
std::vector<std::size_t> facesOf(std::string_view bytes) {
  if (!bytes.starts_with("ttcf")) return {0};
  std::vector<std::size_t> faces;
  for (std::uint32_t face = 0; face < numberAt(bytes, 8, 4); ++face) faces.push_back(numberAt(bytes, 12 + 4 * face, 4));
  return faces;
}

/// The default font's file, its faces asking for a wide gap between lines.
std::string defaultFontWithALineGap() {
  std::string bytes = defaultFontBytes();
  for (const std::size_t face : facesOf(bytes)) {
    for (std::uint32_t table = 0; table < numberAt(bytes, face + 4, 2); ++table) {
      const std::size_t entry = face + 12 + 16 * table;
      const std::size_t at = numberAt(bytes, entry + 8, 4);
      // The gap of the horizontal header, and the typographic one beside it.
      const std::string_view tag = std::string_view(bytes).substr(entry, 4);
      if (tag == "hhea") bytes.replace(at + 8, 2, "\x04\x00", 2);
      if (tag == "OS/2") bytes.replace(at + 72, 2, "\x04\x00", 2);
    }
  }
  return bytes;
}

/// Glyphs that a face holds as pictures at one size, as grey levels, beside their outlines: each as wide and high as the others,
/// placed alike.
struct BitmapGlyphs {
  char32_t first;  ///< The character of the first; those that follow it in the face come after it.
  int count;
  int width;
  int height;
  int left;  ///< From the pen, to the right.
  int top;   ///< Above the baseline.
};

/// The default font's first face with pictures of some of its glyphs at one size of so many pixels, drawn in place of their outlines:
/// each a frame around shades of grey, different for each glyph.
std::string defaultFontWithBitmaps(int pixels, std::span<const BitmapGlyphs> runs) {
  const std::string bytes = defaultFontBytes();
  const std::size_t firstFace = facesOf(bytes).front();
  std::map<std::string, std::string> tables;
  for (std::uint32_t table = 0; table < numberAt(bytes, firstFace + 4, 2); ++table) {
    const std::size_t entry = firstFace + 12 + 16 * table;
    tables[bytes.substr(entry, 4)] = bytes.substr(numberAt(bytes, entry + 8, 4), numberAt(bytes, entry + 12, 4));
  }
  const auto put = [](std::string& to, std::int64_t value, int size) {
    for (int byte = size - 1; byte >= 0; --byte) to += static_cast<char>(value >> (8 * byte) & 0xFF);
  };
  const sdl::FontFile file = sdl::findFont("微软雅黑");
  const sdl::FontHandle face(TTF_OpenFontIndex(file.path.c_str(), pixels, file.index));
  // The locations of the strike's one size, its subtables (their glyphs, their format and their pictures' metrics) and its pictures.
  const auto subtables = static_cast<std::int64_t>(runs.size());
  std::string locations;
  put(locations, 0x00020000, 4);
  put(locations, 1, 4);
  put(locations, 8 + 48, 4);
  put(locations, 28 * subtables, 4);
  put(locations, subtables, 4);
  put(locations, 0, 4);
  for (int metrics = 0; metrics < 2; ++metrics) {
    for (const int value : {pixels, -pixels / 4, pixels, 1, 0, 0, 0, 0, pixels, 0, 0, 0}) put(locations, value, 1);
  }
  const auto glyphOf = [&](char32_t character) { return TTF_GlyphIsProvided32(face.get(), character); };
  put(locations, glyphOf(runs.front().first), 2);
  put(locations, glyphOf(runs.back().first) + runs.back().count - 1, 2);
  put(locations, pixels, 1);
  put(locations, pixels, 1);
  put(locations, 8, 1);
  put(locations, 1, 1);
  for (std::int64_t run = 0; run < subtables; ++run) {
    put(locations, glyphOf(runs[run].first), 2);
    put(locations, glyphOf(runs[run].first) + runs[run].count - 1, 2);
    put(locations, 8 * subtables + 20 * run, 4);
  }
  std::string pictures;
  put(pictures, 0x00020000, 4);
  for (const BitmapGlyphs& run : runs) {
    put(locations, 2, 2);
    put(locations, 5, 2);
    put(locations, static_cast<std::int64_t>(pictures.size()), 4);
    put(locations, run.width * run.height, 4);
    for (const int value : {run.height, run.width, run.left, run.top, pixels, 0, 0, run.height}) put(locations, value, 1);
    for (int glyph = 0; glyph < run.count; ++glyph) {
      for (int y = 0; y < run.height; ++y) {
        for (int x = 0; x < run.width; ++x) {
          const bool frame = x == 0 || y == 0 || x == run.width - 1 || y == run.height - 1;
          pictures += static_cast<char>(frame || (x + y + glyph) % 7 == 0 ? 255 : (x * 16 + y + glyph) % 200);
        }
      }
    }
  }
  tables["EBLC"] = locations;
  tables["EBDT"] = pictures;
  std::string font;
  put(font, 0x00010000, 4);
  put(font, static_cast<std::int64_t>(tables.size()), 2);
  put(font, 0, 6);
  std::string body;
  for (const auto& [tag, table] : tables) {
    font += tag;
    put(font, 0, 4);
    put(font, static_cast<std::int64_t>(12 + 16 * tables.size() + body.size()), 4);
    put(font, static_cast<std::int64_t>(table.size()), 4);
    body += table;
    body.resize((body.size() + 3) / 4 * 4, '\0');
  }
  return font + body;
}

/// A font file alone in a folder that the font finder searches alone while the environment says so.
class FontAlone {
 public:
  FontAlone(std::string_view name, std::string_view bytes) {
    folder_.write(name, bytes);
    path_ = folder_ / name;
    folder_.write("fonts.conf", "<?xml version='1.0'?><fontconfig><dir>" + folder_.path().string() + "</dir><cachedir>" +
                                    (folder_ / "cache") + "</cachedir></fontconfig>");
  }

  const std::string& path() const { return path_; }

  /// Its typesetter finds no other font.
  std::unique_ptr<sdl::Typesetter> typesetter(std::size_t glyphBudget = std::size_t{8} << 20) const {
    const char* const was = std::getenv("FONTCONFIG_FILE");
    const std::optional<std::string> before = was ? std::optional<std::string>(was) : std::nullopt;
    setenv("FONTCONFIG_FILE", (folder_ / "fonts.conf").c_str(), 1);
    auto typesetter = std::make_unique<sdl::Typesetter>(glyphBudget);
    // Its font is found when it is first asked for.
    (void)typesetter->measure("行", {});
    if (before) {
      setenv("FONTCONFIG_FILE", before->c_str(), 1);
    } else {
      unsetenv("FONTCONFIG_FILE");
    }
    return typesetter;
  }

 private:
  test::ArtFolder folder_;
  std::string path_;
};

// Lines lie the height of the font apart, as the font library draws a line, whatever gap the font asks for between them.
TEST_F(LibraryGlyphs, LaysLinesTheHeightOfTheFontApartWhateverGapItAsks) {
  const FontAlone font("gap.ttc", defaultFontWithALineGap());
  const auto typesetter = font.typesetter();
  ASSERT_EQ(typesetter->picture("行", {}, {}, 1).file->path, font.path());
  for (const int size : {20, 33}) {
    const sdl::FontHandle face(TTF_OpenFont(font.path().c_str(), size));
    ASSERT_TRUE(face);
    ASSERT_GT(TTF_FontLineSkip(face.get()), TTF_FontHeight(face.get()) + size / 4) << size;
    const sdl::SurfaceHandle line(TTF_RenderUTF8_Blended(face.get(), "行会", {255, 255, 255, 255}));
    for (const std::string_view text : {"行会", "行会\n行会", "行会\n\n\n行会"}) {
      const auto lines = static_cast<float>(sdl::lineCount(text));
      const engine::TextStyle style{.size = static_cast<float>(size)};
      EXPECT_EQ(typesetter->measure(text, style).height, lines * static_cast<float>(line->h)) << size << ": " << text;
      EXPECT_EQ(typesetter->height(text, style), lines * static_cast<float>(line->h)) << size << ": " << text;
    }
  }
}

/// The alpha of the pixels of a picture of one piece within the box around all that is inked, a row a string.
std::vector<std::string> inkOf(sdl::Typesetter& typesetter, std::string_view text, float size) {
  const sdl::TextPicture picture = typesetter.picture(text, {.size = size}, {}, 1);
  if (picture.columns() * picture.rows() != 1) return {"a picture of many pieces"};
  const auto image = typesetter.paint(picture, 0, 0);
  const sdl::SurfaceHandle drawn(SDL_CreateRGBSurfaceWithFormatFrom(image->row(0).data(), image->width(), image->height(), 32,
                                                                    image->width() * 4, sdl::Image::format));
  return inkOf(*drawn);
}

// Glyphs that the face holds as pictures, which the font library renders, are drawn where the library places them on a line, with
// the pixels that it gives them: reaching left of the pen and above the line, or within them, beside glyphs of outlines; and so once
// the library has let go of the glyphs that it rendered, a text new to the glyph cache drawn as one drawn before.
TEST_F(LibraryGlyphs, DrawsTheGlyphsThatTheFontLibraryRendersAsItPlacesThem) {
  constexpr int size = 20;
  // More of the first than the library keeps the pixels of before it lets them go.
  const BitmapGlyphs runs[] = {{U'\u4E00', 800, 16, 24, -2, 21}, {U'\u4E00' + 800, 200, 12, 9, 3, 11}};
  const FontAlone font("bitmaps.ttf", defaultFontWithBitmaps(size, runs));
  const auto typesetter = font.typesetter();
  ASSERT_EQ(typesetter->picture("行", {}, {}, 1).file->path, font.path());
  const sdl::FontHandle face = openFace(font.path(), size, 0, false);
  ASSERT_TRUE(face);
  const auto expectDrawnAsTheLibraryDraws = [&](const std::u32string& text, const std::string& when) {
    const sdl::SurfaceHandle line(TTF_RenderUTF8_Blended(face.get(), utf8(text).c_str(), {255, 255, 255, 255}));
    ASSERT_TRUE(line) << when;
    EXPECT_EQ(inkOf(*typesetter, utf8(text), size), inkOf(*line)) << when;
    int advances = 0;
    for (const char32_t character : text) {
      int advance = 0;
      TTF_GlyphMetrics32(face.get(), character, nullptr, nullptr, nullptr, nullptr, &advance);
      advances += advance;
    }
    EXPECT_EQ(typesetter->measure(utf8(text), {.size = size}).width, static_cast<float>(advances)) << when;
  };
  const char32_t first = runs[0].first;
  const char32_t second = runs[1].first;
  expectDrawnAsTheLibraryDraws(std::u32string{first + 1}, "a glyph reaching out, first");
  expectDrawnAsTheLibraryDraws(std::u32string{second + 1}, "a glyph within its place, first");
  expectDrawnAsTheLibraryDraws(std::u32string{U'H', first + 2, second + 2, U'j', first + 3, U'H'}, "among glyphs of outlines");

  std::u32string all;
  for (int glyph = 0; glyph < runs[0].count; ++glyph) all += {first + static_cast<char32_t>(glyph), glyph % 20 == 19 ? U'\n' : U'行'};
  const sdl::TextPicture picture = typesetter->picture(utf8(all), {.size = size}, {}, 1);
  for (int row = 0; row < picture.rows(); ++row) {
    for (int column = 0; column < picture.columns(); ++column) (void)typesetter->paint(picture, column, row);
  }
  expectDrawnAsTheLibraryDraws(std::u32string{U'H', second + 10, first + 10, U'j', second + 11, U'H'},
                               "once the library let its glyphs go");
}

// The font library keeps few of the glyphs that it renders, however large those that the face holds as pictures: drawn one by one
// through a glyph cache that keeps few of them, 300 glyphs of 100 by 100 pixels leave the process holding no more after them than
// after the first 20, but for what the library may keep before it lets them go.
TEST_F(LibraryGlyphs, LetsTheFontLibraryKeepFewOfTheGlyphsThatItRenders) {
  constexpr int size = 100;
  const BitmapGlyphs runs[] = {{U'\u4E00', 300, size, size, 0, 90}};
  const FontAlone font("large.ttf", defaultFontWithBitmaps(size, runs));
  const auto typesetter = font.typesetter(20'000);
  const auto draw = [&](char32_t from, char32_t to) {
    for (char32_t character = from; character < to; ++character) {
      const sdl::TextPicture picture = typesetter->picture(utf8({&character, 1}), {.size = size}, {}, 1);
      ASSERT_EQ(picture.file->path, font.path());
      (void)typesetter->paint(picture, 0, 0);
    }
  };
  draw(runs[0].first, runs[0].first + 20);
  const std::size_t before = mallinfo2().uordblks;
  draw(runs[0].first + 20, runs[0].first + runs[0].count);
  // Its allowance of pixels, a byte each, with a glyph's more.
  EXPECT_LT(mallinfo2().uordblks, before + (std::size_t{384} << 10));
}

/// The alpha of a picture's pixels, painted a piece at a time as they are asked for; pieces above the row asked for last are let go.
class PaintedPicture {
 public:
  PaintedPicture(sdl::Typesetter& typesetter, const sdl::TextPicture& picture) : typesetter_(typesetter), picture_(picture) {}

  /// From `left` up to `right` in the row `y`, 0 outside the picture.
  std::string row(int y, int left, int right) {
    std::string alpha(static_cast<std::size_t>(right - left), '\0');
    if (y < 0 || y >= picture_.height) return alpha;
    const int row = y / high;
    while (!pieces_.empty() && pieces_.begin()->first.first < row - 1) pieces_.erase(pieces_.begin());
    for (int x = std::max(left, 0); x < std::min(right, picture_.width);) {
      const int column = x / wide;
      auto found = pieces_.find({row, column});
      if (found == pieces_.end()) found = pieces_.emplace(std::pair(row, column), typesetter_.paint(picture_, column, row)).first;
      const std::span<const std::uint32_t> pixels = std::as_const(*found->second).row(y - row * high);
      for (const int end = std::min({right, picture_.width, (column + 1) * wide}); x < end; ++x)
        alpha[static_cast<std::size_t>(x - left)] = static_cast<char>(pixels[static_cast<std::size_t>(x - column * wide)] >> 24);
    }
    return alpha;
  }

 private:
  static constexpr int wide = sdl::TextPicture::pieceWidth;
  static constexpr int high = sdl::TextPicture::pieceHeight;
  sdl::Typesetter& typesetter_;
  const sdl::TextPicture& picture_;
  std::map<std::pair<int, int>, std::shared_ptr<sdl::Image>> pieces_;  ///< By row and column.
};

// Line i of a text lies i line heights below its top, to the nearest pixel, however many lines come before it, at sizes whose line
// height is no whole number of points or pixels; each glyph is drawn whole where it lies, across the pieces of the picture that it
// straddles, and the picture ends where the last line does. Texts wider than a piece shift each line's glyphs by a few blanks, so
// that glyphs cross the pieces' edges at many places.
TEST(Typesetter, DrawsEveryGlyphWholeWhereItsLineLiesHoweverLongTheText) {
  const struct {
    float size;
    float scale;
    std::size_t lines;
    int glyphs;  ///< Of each line.
  } cases[] = {{19.3f, 1, 22'000, 1}, {20.5f, 1, 10'000, 1},      {20.5f, 1, 200'000, 1},  {13.37f, 1, 20'000, 1},
               {19.3f, 2, 4'000, 1},  {13.37f, 0.75f, 20'000, 1}, {20.5f, 1.5f, 5'000, 1}, {20, 1, 40, 40},
               {19.3f, 1.5f, 40, 30}, {33.3f, 2, 30, 20},         {13.37f, 0.75f, 60, 80}};
  sdl::Typesetter typesetter;
  for (const auto& [size, scale, lines, glyphs] : cases) {
    const engine::TextStyle style{.size = size};
    std::string text;
    for (std::size_t line = 0; line < lines; ++line) {
      if (glyphs > 1) text.append(line % 11, ' ');
      for (int glyph = 0; glyph < glyphs; ++glyph) text += "行 ";
      text.back() = '\n';
    }
    text.pop_back();
    const std::string where =
        testing::PrintToString(lines) + " lines at " + testing::PrintToString(size) + " points, scale " + testing::PrintToString(scale);

    // The glyph alone, and the box around its ink, a pixel wider on each side.
    const sdl::TextPicture alone = typesetter.picture("行", style, {}, scale);
    PaintedPicture lone(typesetter, alone);
    const int margin = static_cast<int>(alone.margin);
    int top = alone.height;
    int bottom = 0;
    int left = alone.width;
    int right = 0;
    for (int y = 0; y < alone.height; ++y) {
      const std::string row = lone.row(y, 0, alone.width);
      if (row.find_first_not_of('\0') == std::string::npos) continue;
      top = std::min(top, y - 1);
      bottom = y + 2;
      left = std::min(left, static_cast<int>(row.find_first_not_of('\0')) - 1 - margin);
      right = std::max(right, static_cast<int>(row.find_last_not_of('\0')) + 2 - margin);
    }
    ASSERT_LT(top, bottom) << where;

    const float lineHeight = typesetter.measure("行", style).height;
    EXPECT_NEAR(typesetter.measure(text, style).height, lineHeight * static_cast<double>(lines), lineHeight * lines * 1e-7) << where;
    const sdl::TextPicture picture = typesetter.picture(text, style, {}, scale);
    ASSERT_EQ(picture.lines.size(), lines) << where;
    EXPECT_EQ(picture.height - 2 * margin, std::lround(lineHeight * static_cast<double>(lines) * scale)) << where;
    PaintedPicture painted(typesetter, picture);
    int wrong = 0;
    for (std::size_t line = 0; line < lines && wrong < 3; ++line) {
      const int lineTop = margin + static_cast<int>(std::lround(lineHeight * static_cast<double>(line) * scale));
      for (const sdl::PlacedGlyph& glyph : picture.lines[line].glyphs()) {
        if (glyph.character != U'行') continue;
        const int pen = margin + static_cast<int>(std::lround(glyph.x * scale));
        for (int y = top; y < bottom; ++y) {
          if (painted.row(lineTop - margin + y, pen + left, pen + right) != lone.row(y, margin + left, margin + right)) {
            ADD_FAILURE() << "line " << line << " of " << where << ", the glyph at " << glyph.x << ", row " << y;
            ++wrong;
            break;
          }
        }
      }
    }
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
  // What it keeps of texts that it measures and never draws, the outlines of their glyphs, is within the budget too.
  sdl::Typesetter measuring(budget);
  std::u32string ideographs;
  for (char32_t character = 0x4E00; character < 0x5E00; ++character) ideographs += character;
  measuring.measure(utf8(ideographs), {.size = 20});
  EXPECT_LE(measuring.glyphBytes(), budget);
}

// The glyphs drawn, the outlines that measuring keeps for glyphs not drawn yet, and the tables of both are held within the budget
// together after every text measured or drawn, whatever their order and sizes. A glyph larger than the budget is kept alone: the cache
// then holds no more than one that drew only that glyph.
TEST(Typesetter, KeepsGlyphsAndOutlinesWithinItsBudgetWhateverTheOrder) {
  constexpr std::size_t budget = 20'000;
  struct Step {
    bool drawn;
    int character;  ///< From the first ideograph.
    float size;
  };
  const auto run = [](bool drawn, int first, int count, float size) {
    std::vector<Step> steps;
    for (int character = first; character < first + count; ++character) steps.push_back({drawn, character, size});
    return steps;
  };
  const auto then = [](std::vector<Step> steps, const std::vector<Step>& more) {
    steps.insert(steps.end(), more.begin(), more.end());
    return steps;
  };
  std::vector<Step> interleaved;
  for (int character = 0; character < 64; ++character)
    interleaved = then(interleaved, {{false, character, 20}, {true, 500 + character, 40}});
  std::vector<Step> random;
  std::mt19937 numbers(7);
  for (int step = 0; step < 600; ++step) {
    random.push_back({numbers() % 2 == 0, static_cast<int>(numbers() % 200), std::array{12.f, 20.f, 40.f, 200.f}[numbers() % 4]});
  }
  const std::vector<std::pair<const char*, std::vector<Step>>> cases{
      {"drawn, then others measured", then(run(true, 0, 64, 40), run(false, 64, 64, 20))},
      {"measured, then others drawn", then(run(false, 0, 64, 20), run(true, 64, 64, 40))},
      {"measured, then drawn", then(run(false, 0, 64, 20), run(true, 0, 64, 20))},
      {"measured at one size, drawn at another", then(run(false, 0, 64, 40), run(true, 0, 64, 20))},
      {"interleaved", interleaved},
      {"glyphs larger than the budget among outlines",
       then(then(run(false, 0, 32, 20), run(true, 32, 3, 200)), then(run(false, 40, 8, 20), run(true, 48, 32, 20)))},
      {"glyphs larger than the budget among glyphs", then(then(run(true, 0, 32, 20), run(true, 32, 3, 200)), run(true, 0, 32, 20))},
      {"random", random},
  };
  const auto textOf = [](int character) { return utf8(std::u32string(1, static_cast<char32_t>(0x4E00 + character))); };
  const auto draw = [](sdl::Typesetter& typesetter, const std::string& text, float size) {
    (void)typesetter.paint(typesetter.picture(text, {.size = size}, {}, 1), 0, 0);
  };
  for (const auto& [name, steps] : cases) {
    sdl::Typesetter typesetter(budget);
    const Step* lastDrawn = nullptr;
    for (std::size_t at = 0; at < steps.size(); ++at) {
      const Step& step = steps[at];
      if (step.drawn) {
        draw(typesetter, textOf(step.character), step.size);
        lastDrawn = &step;
      } else {
        (void)typesetter.measure(textOf(step.character), {.size = step.size});
      }
      if (typesetter.glyphBytes() <= budget) continue;
      ASSERT_TRUE(lastDrawn) << name << ", step " << at << ": " << typesetter.glyphBytes() << " bytes with nothing drawn";
      sdl::Typesetter alone(budget);
      draw(alone, textOf(lastDrawn->character), lastDrawn->size);
      ASSERT_LE(typesetter.glyphBytes(), alone.glyphBytes()) << name << ", step " << at;
    }
  }
}

// Room is made for a glyph drawn, or for an outline that measuring keeps, by dropping the glyph drawn least lately: one drawn again
// stays, and so do those drawn since. Outlines take no more than a quarter of the budget.
TEST(Typesetter, DropsTheGlyphDrawnLeastLatelyFirst) {
  const auto textOf = [](int character) { return utf8(std::u32string(1, static_cast<char32_t>(0x4E00 + character))); };
  const auto draw = [](sdl::Typesetter& typesetter, const std::string& text) {
    (void)typesetter.paint(typesetter.picture(text, {.size = 20}, {}, 1), 0, 0);
  };
  // Kept where drawing it makes as many allocations as drawing it again does, which finds it for certain.
  const auto keeps = [](sdl::Typesetter& typesetter, const std::string& text) {
    const sdl::TextPicture picture = typesetter.picture(text, {.size = 20}, {}, 1);
    const std::size_t before = support::allocationCount();
    (void)typesetter.paint(picture, 0, 0);
    const std::size_t first = support::allocationCount() - before;
    (void)typesetter.paint(picture, 0, 0);
    return support::allocationCount() - before - first == first;
  };
  constexpr int held = 32;
  // Exactly as much as these glyphs take.
  sdl::Typesetter measuring(std::size_t{1} << 30);
  for (int character = 0; character < held; ++character) draw(measuring, textOf(character));
  const std::size_t budget = measuring.glyphBytes();
  for (const bool drawn : {true, false}) {
    SCOPED_TRACE(drawn ? "a glyph drawn" : "an outline kept");
    sdl::Typesetter typesetter(budget);
    for (int character = 0; character < held; ++character) draw(typesetter, textOf(character));
    ASSERT_EQ(typesetter.glyphBytes(), budget);
    draw(typesetter, textOf(0));
    if (drawn) {
      draw(typesetter, textOf(held));
    } else {
      (void)typesetter.measure(textOf(held), {.size = 20});
    }
    EXPECT_TRUE(keeps(typesetter, textOf(0))) << "drawn again";
    EXPECT_TRUE(keeps(typesetter, textOf(held - 1))) << "drawn last but one";
    if (drawn) {
      EXPECT_TRUE(keeps(typesetter, textOf(held))) << "drawn last";
    }
    // Last, as a glyph that is not kept is drawn, and kept, by looking.
    EXPECT_FALSE(keeps(typesetter, textOf(1))) << "drawn least lately";
  }
  // Measuring, however much, keeps outlines within a quarter of the budget, so that the glyphs drawn that fit in the rest stay.
  sdl::Typesetter typesetter(budget * 2);
  int drawnCount = 0;
  while (typesetter.glyphBytes() < budget * 2 * 6 / 10) draw(typesetter, textOf(100 + drawnCount++));
  std::u32string ideographs;
  for (char32_t character = 0x5000; character < 0x5400; ++character) ideographs += character;
  (void)typesetter.measure(utf8(ideographs), {.size = 20});
  for (int character = 0; character < drawnCount; ++character)
    EXPECT_TRUE(keeps(typesetter, textOf(100 + character))) << "drawn before the text measured, " << character;
}

// What the fonts hold of their own is counted for each size open.
TEST(Typesetter, CountsTheBytesOfEachFontOpen) {
  const auto heldAt = [](std::initializer_list<float> sizes) {
    sdl::Typesetter typesetter;
    for (const float size : sizes) (void)typesetter.measure("行会战今晚 ok", {.size = size});
    return typesetter.fontBytes();
  };
  EXPECT_GT(heldAt({20}), 0);
  EXPECT_EQ(heldAt({20, 30}), heldAt({20}) + heldAt({30}));
  EXPECT_EQ(heldAt({12, 20, 30}), heldAt({12}) + heldAt({20}) + heldAt({30}));
}

// Once every size open closes, as one more than are kept open is asked for, the outlines that measuring kept at them go, and so
// does their count: the typesetter holds what one that measured at the new size alone holds, and tables sized for the sizes before.
TEST(Typesetter, HoldsNothingOfTheSizesThatItClosed) {
  const std::string text = "行会战今晚八点开始 jÅ";
  constexpr int kept = 64;
  sdl::Typesetter typesetter;
  for (int size = 10; size < 10 + kept; ++size) (void)typesetter.measure(text, {.size = static_cast<float>(size)});
  const std::size_t allOpen = typesetter.glyphBytes();
  (void)typesetter.measure(text, {.size = 10 + kept});
  sdl::Typesetter fresh;
  (void)fresh.measure(text, {.size = 10 + kept});
  // Two tables, of a place for each character at each size, and a little more.
  const std::size_t tables = 2 * 2 * kept * text.size() * sizeof(void*);
  EXPECT_LE(typesetter.glyphBytes(), fresh.glyphBytes() + tables) << "with " << allOpen << " while all were open";
  EXPECT_GT(allOpen, fresh.glyphBytes() + tables) << "too few kept to tell";
}

// The outlines that measuring a text keeps, and the glyphs that drawing it renders, are those of its size alone, and go with the size:
// once more sizes were measured or drawn than are kept open, so that every one closed and others opened where they were, the text is
// drawn at each size as a typesetter that never met it draws it.
TEST(Typesetter, DrawsTheGlyphsThatItMetAtSizesSinceClosedAsAFreshOneDoes) {
  const auto pixelsOf = [](sdl::Typesetter& typesetter, std::string_view text, float size) {
    const sdl::TextPicture picture = typesetter.picture(text, {.size = size}, {}, 1);
    const auto image = typesetter.paint(picture, 0, 0);
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < image->height(); ++y) pixels.insert(pixels.end(), image->row(y).begin(), image->row(y).end());
    return pixels;
  };
  const std::string text = "行会战今晚八点开始 jÅ";
  for (const bool drawn : {false, true}) {
    sdl::Typesetter typesetter;
    for (int size = 10; size < 10 + 65; ++size) {
      if (drawn) {
        (void)pixelsOf(typesetter, text, static_cast<float>(size));
      } else {
        typesetter.measure(text, {.size = static_cast<float>(size)});
      }
    }
    for (const float size : {10.f, 11.f, 20.f, 41.f, 74.f}) {
      sdl::Typesetter fresh;
      EXPECT_EQ(pixelsOf(typesetter, text, size), pixelsOf(fresh, text, size)) << size << (drawn ? ", drawn" : ", measured");
    }
  }
}

// The advances of characters that fall in the same place of the font's table are told apart: each measures as it does alone. Those
// whose glyphs were rendered, measured again once others took their place, keep no outline for them.
TEST(Typesetter, MeasuresCharactersThatShareAPlaceInItsTables) {
  std::vector<std::string_view> characters{"a", "\u2061", "\u4061", "\u6061", "\u8061", "W"};
  float alone = 0;
  for (const std::string_view character : characters) alone += sdl::Typesetter().measure(character, {.size = 20}).width;
  sdl::Typesetter typesetter;
  std::string all;
  for (const std::string_view character : characters) all += character;
  (void)typesetter.paint(typesetter.picture(all, {.size = 20}, {}, 1), 0, 0);
  const std::size_t rendered = typesetter.glyphBytes();
  // In several orders, so that each takes the place of the others.
  for (int order = 0; order < static_cast<int>(characters.size()); ++order) {
    std::string text;
    for (const std::string_view character : characters) text += character;
    EXPECT_FLOAT_EQ(typesetter.measure(text, {.size = 20}).width, alone) << text;
    std::rotate(characters.begin(), characters.begin() + 1, characters.end());
    std::swap(characters[0], characters[order % 3 + 1]);
  }
  EXPECT_EQ(typesetter.glyphBytes(), rendered);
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

/// Lines of "行会战今晚八点开始 jÅ" and more, so many and so long.
std::string block(int lines, int repeats) {
  std::string text;
  for (int line = 0; line < lines; ++line) {
    for (int repeat = 0; repeat < repeats; ++repeat) text += "行会战今晚八点开始 jÅ";
    text += '\n';
  }
  return text;
}

// Budgets far smaller than a glyph or a piece: the glyph just rendered, the text in use and the piece in use are kept while they are
// drawn, and draw as they do with room to spare.
TEST(TextCache, DrawsWhatIsLargerThanItsBudgetsAsWithRoomToSpare) {
  const std::string large = block(3, 2);
  const engine::DrawList list{
      engine::Clip{engine::Rect{0, 0, 700, 500}},
      engine::TextRun{"行Å", {.size = 200}, {500, 300}, engine::HAlign::left, engine::VAlign::top, {}, {255, 255, 255}},
      engine::TextRun{large, {.size = 33}, {700, 500}, engine::HAlign::left, engine::VAlign::top, {}, {200, 100, 0}}};
  Drawing roomy(700, 500, 1, std::size_t{8} << 20, sdl::TextCache::defaultBudget);
  Drawing tight(700, 500, 1, 1, 1);
  const std::vector<std::uint32_t> drawn = roomy.draw(list);
  EXPECT_NE(std::ranges::count(drawn, drawn.front()), std::ssize(drawn));
  EXPECT_EQ(tight.draw(list), drawn);
  EXPECT_EQ(tight.draw(list), drawn);
}

// On a screen as large as a tablet's, at scale 2, a text that fills it: the frames after the first paint no piece again, whatever
// the budget, and once frames show nothing the cache is within its budget again.
TEST(TextCache, KeepsWhatAFrameShowsForTheNext) {
  constexpr std::size_t budget = 1 << 20;
  Drawing screen(2048, 2732, 2, std::size_t{8} << 20, budget);
  const std::string text = block(60, 4);
  const engine::DrawList list{
      engine::TextRun{text, {.size = 20}, {1024, 1366}, engine::HAlign::left, engine::VAlign::top, {}, {255, 255, 255}}};
  const std::vector<std::uint32_t> first = screen.draw(list);
  const std::size_t painted = screen.texts.piecesPainted();
  ASSERT_GE(painted, 20);
  EXPECT_GT(screen.texts.bytes(), 20 * budget);
  for (int frame = 0; frame < 3; ++frame) {
    EXPECT_EQ(screen.draw(list), first);
    EXPECT_EQ(screen.texts.piecesPainted(), painted);
  }
  screen.draw({});
  screen.draw({});
  EXPECT_LE(screen.texts.bytes(), budget);
}

// Frames of random pictures and pieces of a few texts at two scales, against a model of what the cache must keep: a piece that this
// frame or the one before used is never painted again, and the cache holds no more than its budget and what those frames use.
TEST(TextCache, KeepsWhatTheseFramesUseAndNoMoreThanItsBudgetBesides) {
  const std::string texts[] = {block(60, 1), std::string(block(1, 8)), block(30, 2)};
  constexpr float scales[] = {1, 2};
  using PictureKey = std::pair<int, int>;           // The text and the scale.
  using PieceKey = std::tuple<int, int, int, int>;  // And the column and the row.
  const auto runOf = [&](int text) { return engine::TextRun{.text = texts[text], .style = {.size = 20}}; };
  // What each needs, from a cache that keeps all.
  std::map<PictureKey, std::size_t> pictureBytes;
  std::map<PictureKey, std::pair<int, int>> grid;
  std::map<PieceKey, std::size_t> pieceBytes;
  {
    sdl::Typesetter typesetter;
    sdl::TextCache all(typesetter, SIZE_MAX);
    for (int text = 0; text < 3; ++text) {
      for (int scale = 0; scale < 2; ++scale) {
        std::size_t before = all.bytes();
        const sdl::TextPicture& picture = all.picture(runOf(text), scales[scale]);
        pictureBytes[{text, scale}] = all.bytes() - before;
        grid[{text, scale}] = {picture.columns(), picture.rows()};
        for (int column = 0; column < picture.columns(); ++column) {
          for (int row = 0; row < picture.rows(); ++row) {
            before = all.bytes();
            all.piece(column, row);
            pieceBytes[{text, scale, column, row}] = all.bytes() - before;
          }
        }
      }
    }
  }

  for (const std::size_t budget : {std::size_t{0}, std::size_t{600'000}, std::size_t{3'000'000}}) {
    std::mt19937 random(static_cast<unsigned>(budget));
    sdl::Typesetter typesetter;
    sdl::TextCache cache(typesetter, budget);
    bool framesBegun = false;
    std::set<PieceKey> thisFrame;
    std::set<PieceKey> frameBefore;
    std::map<PieceKey, std::weak_ptr<const engine::Texture>> seen;
    for (int step = 0; step < 600; ++step) {
      if (random() % 8 == 0) {
        cache.startFrame();
        framesBegun = true;
        frameBefore = std::exchange(thisFrame, {});
        continue;
      }
      const int text = static_cast<int>(random() % 3);
      const int scale = static_cast<int>(random() % 2);
      cache.picture(runOf(text), scales[scale]);
      const auto [columns, rows] = grid[{text, scale}];
      for (auto pieces = random() % 3; pieces > 0; --pieces) {
        const PieceKey key{text, scale, static_cast<int>(random() % columns), static_cast<int>(random() % rows)};
        const bool kept = framesBegun && (thisFrame.contains(key) || frameBefore.contains(key));
        const std::size_t painted = cache.piecesPainted();
        const std::shared_ptr<const engine::Texture> texture = cache.piece(std::get<2>(key), std::get<3>(key)).texture;
        if (kept) {
          ASSERT_EQ(texture, seen[key].lock()) << "step " << step << " of budget " << budget;
          ASSERT_EQ(cache.piecesPainted(), painted) << "step " << step << " of budget " << budget;
        }
        seen[key] = texture;
        thisFrame.insert(key);

        std::size_t bound = budget + pictureBytes[{text, scale}] + pieceBytes[key];
        std::set<PictureKey> pictures;
        for (const std::set<PieceKey>* frame : {&thisFrame, &frameBefore}) {
          for (const PieceKey& used : *frame) {
            bound += framesBegun ? pieceBytes[used] : 0;
            pictures.emplace(std::get<0>(used), std::get<1>(used));
          }
        }
        for (const PictureKey& picture : pictures) bound += framesBegun ? pictureBytes[picture] : 0;
        ASSERT_LE(cache.bytes(), bound) << "step " << step << " of budget " << budget;
      }
    }
  }
}

// A text drawn first at a scale that shows nothing, or at any other, leaves every later scale with the lines that a fresh cache gives
// it, a long text that takes its lines from another scale as a short one that is laid out anew.
TEST(TextCache, GivesEveryScaleItsLinesWhateverScaleCameFirst) {
  for (const int lines : {3, 200, 2'000}) {
    const std::string text = block(lines, 1);
    const engine::TextRun run{.text = text, .style = {.size = 20, .wrapWidth = 150}};
    for (const float first : {0.f, -1.f, std::numeric_limits<float>::quiet_NaN(), 1e-30f, 1.f, 2.5f}) {
      sdl::Typesetter typesetter;
      sdl::TextCache cache(typesetter);
      cache.picture(run, first);
      for (const float later : {1.f, 2.f, 0.f}) {
        sdl::Typesetter freshTypesetter;
        sdl::TextCache fresh(freshTypesetter);
        const sdl::TextPicture& expected = fresh.picture(run, later);
        const sdl::TextPicture& picture = cache.picture(run, later);
        ASSERT_EQ(placesOf(picture.lines), placesOf(expected.lines)) << text.size() << " bytes at " << first << ", then " << later;
        EXPECT_EQ(std::pair(picture.width, picture.height), std::pair(expected.width, expected.height));
      }
    }
  }
}

/// A chat's run whose newest lines are at the bottom of the view, its box's bottom where the view's is.
/// The text's run, measured first as a label is; carrying its copy in place of the stamp, if one is given.
engine::TextRun chatRun(sdl::Typesetter& typesetter, const std::string& text, const engine::TextStyle& style, engine::HAlign align,
                        std::uint64_t stamp, const engine::TextCopy* copy = nullptr) {
  const engine::Size box = copy ? typesetter.measureCopy(*copy, style) : typesetter.measure(text, style);
  return {.text = copy ? copy->view() : std::string_view(text),
          .style = style,
          .box = box,
          .hAlign = align,
          .colour = {255, 255, 255},
          .stamp = copy ? copy->stamp() : stamp,
          .copy = copy};
}

// A cache and its typesetter keep the copy of a run's text as long as they keep the text, and no longer, whichever copy of the text
// finds it again; a run whose copy does not hold its text is drawn from its text.
TEST(TextCache, KeepsTheCopyOfARunsTextAsLongAsTheText) {
  std::string chat;
  for (int line = 0; chat.size() < 6'000; ++line) chat += "行会战今晚八点开始 " + std::to_string(line) + "\n";
  const engine::TextStyle style{.size = 20, .wrapWidth = 300};
  Drawing kept(300, 700, 1, std::size_t{8} << 20, 0);
  auto copy = engine::TextCopy::make(chat);
  const std::weak_ptr<const engine::TextCopy> held = copy;
  const std::vector<std::uint32_t> pixels = kept.draw({chatRun(kept.typesetter, chat, style, {}, 0, copy.get())});
  {
    // Counted as a text of the cache's own is.
    Drawing owning(300, 700, 1, std::size_t{8} << 20, 0);
    owning.draw({chatRun(owning.typesetter, chat, style, {}, 0)});
    EXPECT_EQ(kept.texts.bytes(), owning.texts.bytes());
  }
  copy.reset();
  EXPECT_FALSE(held.expired());
  // Another label's copy of the same text.
  const auto other = engine::TextCopy::make(chat);
  EXPECT_EQ(kept.draw({chatRun(kept.typesetter, chat, style, {}, 0, other.get())}), pixels);
  EXPECT_FALSE(held.expired());
  for (int frame = 0; frame < 3; ++frame) kept.draw({chatRun(kept.typesetter, "gg", style, {}, 0)});
  EXPECT_TRUE(held.expired());

  const auto stray = engine::TextCopy::make("ok");
  engine::TextRun run = chatRun(kept.typesetter, chat, style, {}, 0);
  run.copy = stray.get();
  Drawing fresh(300, 700, 1, std::size_t{8} << 20, 0);
  EXPECT_EQ(kept.draw({run}), fresh.draw({chatRun(fresh.typesetter, chat, style, {}, 0)}));
  // Nor is the text of its copy found in it.
  EXPECT_EQ(kept.draw({chatRun(kept.typesetter, "ok", style, {}, 0)}), fresh.draw({chatRun(fresh.typesetter, "ok", style, {}, 0)}));
}

// A line added to a long chat paints again only the pieces that it changes: those of the rows that its glyphs reach, and no other
// in view, whether none, one or several of its first lines went as it came; one that drops lines paints no more than one that
// does not.
TEST(TextCache, PaintsOnlyThePiecesThatALineAddedChanges) {
  // Lines that differ, so that no line is taken for another, but for blank ones between them.
  std::string start;
  for (int line = 0; line < 400; ++line) start += line % 2 == 0 ? "行会战今晚八点开始 jÅ " + std::to_string(line) + "\n" : "\n";
  const engine::TextStyle style{.size = 20, .wrapWidth = 400};
  std::size_t painted[2] = {};
  for (const bool drops : {false, true}) {
    Drawing screen(400, 1200, 1, std::size_t{8} << 20, sdl::TextCache::defaultBudget);
    std::string chat = start;
    std::uint64_t stamp = 1;
    screen.draw({chatRun(screen.typesetter, chat, style, {}, stamp)});
    const std::size_t first = screen.texts.piecesPainted();
    for (int line = 0; line < 12; ++line) {
      for (int dropped = 0; drops && dropped < (line % 3 == 1 ? 3 : line % 3 / 2); ++dropped) chat.erase(0, chat.find('\n') + 1);
      chat += "ok " + std::to_string(line) + "\n";
      const std::size_t before = screen.texts.piecesPainted();
      screen.draw({chatRun(screen.typesetter, chat, style, {}, ++stamp)});
      EXPECT_LE(screen.texts.piecesPainted() - before, 3) << "line " << line << (drops ? ", lines dropped" : "");
      // Drawn again unchanged, it paints nothing.
      screen.draw({chatRun(screen.typesetter, chat, style, {}, stamp)});
      EXPECT_LE(screen.texts.piecesPainted() - before, 3) << "line " << line << (drops ? ", lines dropped" : "");
    }
    painted[drops ? 1 : 0] = screen.texts.piecesPainted() - first;
  }
  EXPECT_LE(painted[1], painted[0]);
}

// A chat that keeps its newest lines, changed as players and a chat client change it, each version drawn by a cache that drew those
// before and by a fresh one: the pixels are the same, to the last, however the text is aligned, clipped, scaled or turned, and
// whether its lines are a whole number of pixels high or not.
TEST(TextCache, DrawsAChatThatLosesItsFirstLinesAsAFreshCacheDoes) {
  // Its first paragraph, and every seventh, wraps over three lines.
  std::string chat;
  for (int line = 0; chat.size() < 7'000; ++line)
    chat += (line % 7 == 0 ? "行会战今晚八点开始，大家准时上线，别忘了带够药水和复活石，迟到的不分装备 " : "jÅgq ok ") +
            std::to_string(line) + "\n";
  const engine::Rect throughAPiece{20, 150, 230, 333};
  const struct {
    const char* what;
    /// What is done before each draw: the first paragraph or three dropped, a line or a wrapped one added, the last line but
    /// three edited, and the run drawn scaled or turned from then on.
    std::string_view changes;
    float size = 20;
    float scale = 1;
    engine::HAlign align = engine::HAlign::left;
    std::optional<engine::Rect> clip;
  } cases[] = {
      {"a line added, the first dropped", "adad"},
      {"a wrapped paragraph dropped", "d"},
      {"several dropped", "Da"},
      {"lines added after a trim", "daaa"},
      {"a wrapped line added after a trim", "daw"},
      {"a line edited after a trim", "dae"},
      {"lines that are not whole pixels high", "dada", 20, 1.3f},
      {"at scale 2", "dada", 20, 2},
      {"clipped through a piece", "dadD", 20, 1, engine::HAlign::left, throughAPiece},
      {"centred", "dawd", 20, 1, engine::HAlign::centre},
      {"aligned to the right", "dawd", 20, 1, engine::HAlign::right, throughAPiece},
      {"scaled by a node after a trim", "das"},
      {"on its side after a trim", "dadt"},
  };
  for (const auto& test : cases) {
    const auto& [what, changes, size, scale, align, clip] = test;
    const engine::TextStyle style{.size = size, .wrapWidth = 300};
    Drawing kept(300, 700, scale, std::size_t{8} << 20, sdl::TextCache::defaultBudget);
    std::string text = chat;
    std::uint64_t stamp = 1;
    engine::Transform node;
    const auto listOf = [&](Drawing& drawing, std::uint64_t runStamp) {
      engine::TextRun run = chatRun(drawing.typesetter, text, style, test.align, runStamp);
      run.transform = node * run.transform;
      return engine::DrawList{engine::Clip{test.clip}, run};
    };
    kept.draw(listOf(kept, stamp));
    for (const char change : changes) {
      const auto drop = [&] { text.erase(0, text.find('\n') + 1); };
      if (change == 'd') drop();
      if (change == 'D') drop(), drop(), drop();
      if (change == 'a') text += "ok " + std::to_string(stamp) + "\n";
      if (change == 'w') text += "别忘了带够药水和复活石，迟到的不分装备，行会战今晚八点开始\n";
      if (change == 'e') {
        const std::size_t begin = text.rfind('\n', text.size() - 30) + 1;
        text.replace(begin, text.find('\n', begin) - begin, "gg");
      }
      if (change == 's') node = engine::Transform{.a = 1.5f, .d = 1.5f, .tx = -40};
      if (change == 't') node = engine::Transform{.a = 0, .b = 1, .c = -1, .d = 0, .tx = 250};
      Drawing fresh(300, 700, scale, std::size_t{8} << 20, sdl::TextCache::defaultBudget);
      const std::vector<std::uint32_t> drawn = kept.draw(listOf(kept, ++stamp));
      ASSERT_EQ(drawn, fresh.draw(listOf(fresh, 0))) << what << ", after " << change;
      EXPECT_GT(std::ranges::count_if(drawn, [&](std::uint32_t pixel) { return pixel != drawn.front(); }), 1000) << what;
    }
  }
}

// Random changes to a chat as players and a chat client make them, each drawn by a cache that has drawn every version before and by
// a fresh one: the pixels are the same, to the last. Each version is named by a stamp alone, or is given in a copy made in place of
// the last, as a label gives its text.
TEST(TextCache, DrawsAChangedTextAsAFreshCacheDoes) {
  for (const bool copies : {false, true}) {
    std::mt19937 random(59);
    const std::string_view said[] = {
        "行会战今晚八点开始", "ok 20:30", "jÅ gg", "😀 👍🏻", "", "a\u0300 bb", "很长的一句话，很长的一句话，很长的一句话"};
    const auto line = [&] { return std::string(said[random() % std::size(said)]) + "\n"; };
    Drawing kept(300, 700, 1, std::size_t{8} << 20, sdl::TextCache::defaultBudget);
    std::string chat;
    while (chat.size() < 9'000) chat += line();
    engine::TextStyle style{.size = 20, .wrapWidth = 300};
    engine::HAlign align = engine::HAlign::left;
    float scale = 1;
    std::uint64_t stamp = 1;
    std::shared_ptr<const engine::TextCopy> copy;
    for (int step = 0; step < 80; ++step) {
      switch (random() % 8) {
        case 0:
        case 1:
          chat += line();
          break;
        case 2:
          chat.erase(0, chat.find('\n') + 1);
          chat += line();
          break;
        case 3: {
          // One of the last lines, which are in view, or one far above them.
          const std::size_t from = random() % 2 == 0 ? chat.size() - 1 - random() % 200 : random() % chat.size();
          const std::size_t begin = chat.rfind('\n', from) + 1;
          chat.replace(begin, chat.find('\n', begin) - begin, said[random() % std::size(said)]);
          break;
        }
        case 4:
          style.size = random() % 2 == 0 ? 20.f : 17.5f;
          break;
        case 5:
          scale = random() % 2 == 0 ? 1.f : 1.5f;
          break;
        case 6:
          align = static_cast<engine::HAlign>(random() % 3);
          break;
        default:
          break;
      }
      ++stamp;
      copy = engine::TextCopy::make(chat, copy.get());
      kept.view = {{0, 0, 300 / scale, 700 / scale}, scale};
      Drawing fresh(300, 700, scale, std::size_t{8} << 20, sdl::TextCache::defaultBudget);
      ASSERT_EQ(kept.draw({chatRun(kept.typesetter, chat, style, align, stamp, copies ? copy.get() : nullptr)}),
                fresh.draw({chatRun(fresh.typesetter, chat, style, align, 0)}))
          << "step " << step << (copies ? " in copies" : "");
    }
  }
}

// A chat given a line a frame, each version in a copy made in place of the last, as a label gives its text: the pieces of a version
// that the next painted anew go once neither frame shows them, so that the cache does not grow with the lines, and a version drawn
// again after its pieces went, or the newest drawn again, is drawn as a fresh cache draws it.
TEST(TextCache, LetsThePiecesOfAChatThatTheNextVersionPaintedAnewGo) {
  std::string chat;
  for (int line = 0; chat.size() < 9'000; ++line) chat += "行会战今晚八点开始 jÅ " + std::to_string(line) + "\n";
  const engine::TextStyle style{.size = 20, .wrapWidth = 300};
  Drawing kept(300, 700, 1, std::size_t{8} << 20, sdl::TextCache::defaultBudget);
  std::vector<std::pair<std::string, std::shared_ptr<const engine::TextCopy>>> versions;
  versions.emplace_back(chat, engine::TextCopy::make(chat));
  kept.draw({chatRun(kept.typesetter, chat, style, {}, 0, versions.back().second.get())});
  std::size_t bytesAfterAFew = 0;
  std::size_t paintedAfterAFew = 0;
  for (int line = 0; line < 40; ++line) {
    // Every fifth wraps over two lines.
    chat += line % 5 == 0 ? "别忘了带够药水和复活石，迟到的不分装备，行会战今晚八点开始\n" : "ok " + std::to_string(line) + "\n";
    versions.emplace_back(chat, engine::TextCopy::make(chat, versions.back().second.get()));
    kept.draw({chatRun(kept.typesetter, chat, style, {}, 0, versions.back().second.get())});
    if (line == 4) bytesAfterAFew = kept.texts.bytes(), paintedAfterAFew = kept.texts.piecesPainted();
  }
  // Each version keeps its lines and copy, which take far less than the pieces painted since, each of 150 KiB twice over.
  const std::size_t pieceBytes = 2 * 300 * 128 * 4;
  EXPECT_LT(kept.texts.bytes() - bytesAfterAFew, (kept.texts.piecesPainted() - paintedAfterAFew) * pieceBytes / 3);
  for (const std::size_t version : {std::size_t{20}, versions.size() - 1, std::size_t{0}, versions.size() - 1}) {
    const auto& [text, copy] = versions[version];
    Drawing fresh(300, 700, 1, std::size_t{8} << 20, sdl::TextCache::defaultBudget);
    const std::vector<std::uint32_t> drawn = kept.draw({chatRun(kept.typesetter, text, style, {}, 0, copy.get())});
    ASSERT_EQ(drawn, fresh.draw({chatRun(fresh.typesetter, text, style, {}, 0)})) << "version " << version;
    EXPECT_GT(std::ranges::count_if(drawn, [&](std::uint32_t pixel) { return pixel != drawn.front(); }), 1000) << "version " << version;
  }
}

// A change that moves what the pieces in view show, though their lines are the same, paints them again: each drawn as a fresh cache
// draws it.
TEST(TextCache, PaintsAgainWhatAChangeElsewhereMoves) {
  // Lines wider than a piece, over three rows of pieces of which the view shows the last two and their first column.
  std::string chat;
  for (int line = 0; chat.size() < 4'200; ++line) chat += "行会战今晚八点开始，大家准时上线，别忘了带够药水 " + std::to_string(line) + "\n";
  const std::string wider = chat + "行会战今晚八点开始，大家准时上线，别忘了带够药水！行会战今晚八点开始\n";
  const struct {
    const char* what;
    engine::HAlign align;
    std::string changed;
    float size;
    float scale;
  } cases[] = {
      {"a wider line at the end of a centred text", engine::HAlign::centre, wider, 20, 1},
      {"a wider line at the end", engine::HAlign::left, wider, 20, 1},
      {"a wider line at the end of a text aligned to the right", engine::HAlign::right, wider, 20, 1},
      {"a scale that gives glyphs of the same size", engine::HAlign::left, chat, 20, 1.002f},
      {"a font size that gives glyphs of the same size", engine::HAlign::left, chat, 20.2f, 1},
  };
  for (const auto& [what, align, changed, size, scale] : cases) {
    Drawing kept(300, 700, 1, std::size_t{8} << 20, sdl::TextCache::defaultBudget);
    kept.draw({chatRun(kept.typesetter, chat, {.size = 20}, align, 1)});
    kept.view = {{0, 0, 300 / scale, 700 / scale}, scale};
    Drawing fresh(300, 700, scale, std::size_t{8} << 20, sdl::TextCache::defaultBudget);
    EXPECT_EQ(kept.draw({chatRun(kept.typesetter, changed, {.size = size}, align, 2)}),
              fresh.draw({chatRun(fresh.typesetter, changed, {.size = size}, align, 0)}))
        << what;
  }
}

// Wherever its grid begins, a picture's pieces cover it, every pixel once, and none reaches past it.
TEST(TextPicture, CutsItsPixelsIntoPiecesThatCoverEachOnce) {
  for (const int gridTop : {0, -1, -60, -127}) {
    for (const int height : {1, 60, 67, 127, 128, 129, 700}) {
      sdl::TextPicture picture;
      picture.width = 1100;
      picture.height = height;
      picture.gridTop = gridTop;
      int top = 0;
      for (int row = 0; row < picture.rows(); ++row) {
        int left = 0;
        for (int column = 0; column < picture.columns(); ++column) {
          const SDL_Rect piece = picture.piece(column, row);
          EXPECT_EQ(piece.x, left) << gridTop << ", " << height << ", piece " << column << ", " << row;
          EXPECT_EQ(piece.y, top) << gridTop << ", " << height << ", piece " << column << ", " << row;
          EXPECT_GT(piece.w, 0);
          EXPECT_EQ(piece.h, picture.piece(0, row).h);
          left += piece.w;
        }
        EXPECT_EQ(left, picture.width);
        EXPECT_GT(picture.piece(0, row).h, 0) << gridTop << ", " << height << ", row " << row;
        top += picture.piece(0, row).h;
      }
      EXPECT_EQ(top, picture.height) << gridTop << ", " << height;
    }
  }
}

// Two pictures paint a piece alike where the typesetter says so, and it says so of a piece whose lines are those of the other's, in
// the other's piece that holds them, as where the first lines went and the grid moved up with the rest.
TEST(Typesetter, SaysAPieceIsPaintedAlikeOnlyWhereItIs) {
  std::string chat;
  for (int line = 0; chat.size() < 4'200; ++line) chat += "行会战今晚八点开始，大家准时上线，别忘了带够药水 " + std::to_string(line) + "\n";
  const std::string edited = "ok\n" + chat.substr(chat.find('\n') + 1);
  const std::string longer = chat + "行会战今晚八点开始，大家准时上线，别忘了带够药水！行会战今晚八点开始\n";
  const std::string trimmed = chat.substr(chat.find('\n') + 1);
  const std::string trimmedTwice = trimmed.substr(trimmed.find('\n') + 1);
  sdl::Typesetter typesetter;
  const auto pixelsOf = [&](const sdl::TextPicture& picture, int column, int row) {
    const auto image = typesetter.paint(picture, column, row);
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < image->height(); ++y) pixels.insert(pixels.end(), image->row(y).begin(), image->row(y).end());
    return pixels;
  };
  const sdl::TextPicture base = typesetter.picture(chat, {.size = 20}, {}, 1);
  // Lines that are not a whole number of pixels high.
  const sdl::TextPicture scaled = typesetter.picture(chat, {.size = 20}, {}, 1.3f);
  // Its grid where the lines dropped from the base put it, the base's rows over the lines that are left, and so many pixels lower.
  const auto movedUp = [&](const std::string& text, std::size_t dropped, float scale = 1, int lower = 0) {
    sdl::TextPicture picture = typesetter.picture(text, {.size = 20}, {}, scale);
    picture.gridTop = lower - static_cast<int>(picture.lineTop(dropped)) % sdl::TextPicture::pieceHeight;
    return picture;
  };
  // As many lines as make a whole number of rows of pieces.
  std::size_t rowOfLines = 1;
  while (static_cast<int>(base.lineTop(rowOfLines)) % sdl::TextPicture::pieceHeight != 0) ++rowOfLines;
  std::string trimmedByRows = chat;
  for (std::size_t line = 0; line < rowOfLines; ++line) trimmedByRows.erase(0, trimmedByRows.find('\n') + 1);
  const struct {
    const char* what;
    sdl::TextPicture other;
    int alike;  ///< How many of its pieces are said to be painted alike.
    std::size_t dropped = 0;
    int rowsDropped = 0;
    const sdl::TextPicture* one = nullptr;  ///< What it is compared with, if not the base.
  } cases[] = {
      {"the same", typesetter.picture(chat, {.size = 20}, {}, 1), 22},
      {"the first line edited", typesetter.picture(edited, {.size = 20}, {}, 1), 20},
      {"a wider line added", typesetter.picture(longer, {.size = 20}, {}, 1), 10},
      {"centred", typesetter.picture(chat, {.size = 20}, engine::HAlign::centre, 1), 0},
      {"a wider line added, centred", typesetter.picture(longer, {.size = 20}, engine::HAlign::centre, 1), 0},
      {"at a scale a little larger", typesetter.picture(chat, {.size = 20}, {}, 1.002f), 0},
      {"at a font size a little larger", typesetter.picture(chat, {.size = 20.2f}, {}, 1), 0},
      {"the same, a row lower", typesetter.picture(chat, {.size = 20}, {}, 1), 0, 0, 1},
      {"the first line dropped, the grid moved up with the rest", movedUp(trimmed, 1), 20, 1},
      {"the first line dropped, the grid at the top", typesetter.picture(trimmed, {.size = 20}, {}, 1), 0, 1},
      {"the first line dropped, said to be none", movedUp(trimmed, 1), 0},
      {"the first line dropped, said to be two", movedUp(trimmed, 1), 0, 2},
      {"the first two lines dropped", movedUp(trimmedTwice, 2), 20, 2},
      {"the first two lines dropped, said to be one", movedUp(trimmedTwice, 2), 0, 1},
      {"the first line dropped, the grid a pixel lower", movedUp(trimmed, 1, 1, 1), 0, 1},
      // Its top row of pieces is whole, but the base's pieces there may hold ink of the last line dropped.
      {"a row of lines dropped", movedUp(trimmedByRows, rowOfLines), 14, rowOfLines,
       static_cast<int>(base.lineTop(rowOfLines)) / sdl::TextPicture::pieceHeight},
      {"the first line dropped, lines not whole pixels high", movedUp(trimmed, 1, 1.3f), 0, 1, 0, &scaled},
      {"the first two lines dropped, lines not whole pixels high", movedUp(trimmedTwice, 2, 1.3f), 0, 2, 0, &scaled},
  };
  ASSERT_EQ(base.columns() * base.rows(), 22);
  ASSERT_NE(movedUp(trimmed, 1).gridTop, 0);
  for (const auto& [what, other, alike, dropped, rowsDropped, against] : cases) {
    const sdl::TextPicture& one = against ? *against : base;
    int said = 0;
    for (int column = 0; column < other.columns(); ++column) {
      for (int row = 0; row < other.rows(); ++row) {
        if (!typesetter.paintsAlike(one, row + rowsDropped, other, column, row, dropped)) continue;
        ++said;
        EXPECT_EQ(pixelsOf(one, column, row + rowsDropped), pixelsOf(other, column, row)) << what << ", piece " << column << ", " << row;
      }
    }
    EXPECT_EQ(said, alike) << what;
  }
}

// Texts of one style drawn in turn and side by side, on a cache that keeps no more than two frames use: each is drawn as a fresh cache
// draws it, whichever text it follows and whichever of them has gone.
TEST(TextCache, DrawsATextAsAFreshCacheDoesWhateverTheTextBeforeItAndWhateverHasGone) {
  std::string chat;
  for (int line = 0; chat.size() < 6'000; ++line) chat += "行会战今晚八点开始 " + std::to_string(line) + "\n";
  const std::string texts[] = {chat, chat + "ok\n", chat + "ok\ngg\n", chat.substr(chat.find('\n') + 1)};
  // The texts of each frame, two side by side in some.
  const std::vector<std::vector<int>> frames{{0, 1}, {0}, {0}, {0}, {2}, {1, 2}, {3}, {3}, {3}, {0, 3}, {1}};
  Drawing kept(600, 700, 1, std::size_t{8} << 20, 0);
  for (std::size_t frame = 0; frame < frames.size(); ++frame) {
    Drawing fresh(600, 700, 1, std::size_t{8} << 20, 0);
    const auto list = [&](sdl::Typesetter& typesetter) {
      engine::DrawList runs;
      for (const int text : frames[frame]) {
        runs.emplace_back(chatRun(typesetter, texts[text], {.size = 20}, {}, 0));
        std::get<engine::TextRun>(runs.back()).transform.tx = static_cast<float>(300 * (runs.size() - 1));
      }
      return runs;
    };
    ASSERT_EQ(kept.draw(list(kept.typesetter)), fresh.draw(list(fresh.typesetter))) << "frame " << frame;
  }
}

// A text is drawn as a fresh typesetter and cache draw it, whatever else they drew before: more glyphs of its face than the font
// library keeps, or the same long text at another scale in another style, whose lines it may not take.
TEST(TextCache, DrawsATextAsAFreshOneDoesWhateverElseItDrewBefore) {
  constexpr float width = 800;
  constexpr float height = 600;
  std::string ideographs;
  for (char32_t character = 0x4E00; character < 0x4E00 + 200; ++character) ideographs += utf8(std::u32string(1, character));
  std::string chat;
  for (int line = 0; chat.size() < 6'000; ++line) chat += "行会战今晚八点开始，大家准时上线 " + std::to_string(line) + "\n";
  struct Drawn {
    std::string_view text;
    engine::TextStyle style;
    float scale = 1;
    engine::HAlign align{};
  };
  const struct {
    const char* what;
    std::vector<Drawn> before;
    Drawn text;
  } cases[] = {
      {"after more glyphs than the font library keeps", {{ideographs, {.size = 48, .wrapWidth = width}}}, {"行会战今晚八点开始 jÅ", {}}},
      {"after itself at another scale and wrap width", {{chat, {.size = 20, .wrapWidth = 150}}}, {chat, {.size = 20, .wrapWidth = 300}, 2}},
      {"after itself at another scale and size", {{chat, {.size = 20, .wrapWidth = 150}}}, {chat, {.size = 24, .wrapWidth = 150}, 2}},
      // Where the system has that font, as most have a Latin font beside the Chinese one.
      {"after itself at another scale and font", {{chat, {.size = 20, .wrapWidth = 150}}}, {chat, {"DejaVu Sans", 20, 150}, 2}},
      {"after itself at another scale and alignment",
       {{chat, {.size = 20, .wrapWidth = 150}}},
       {chat, {.size = 20, .wrapWidth = 150}, 1.5f, engine::HAlign::right}},
  };
  const auto drawn = [&](Drawing& drawing, const Drawn& each) {
    drawing.view = {{0, 0, width / each.scale, height / each.scale}, each.scale};
    return drawing.draw({engine::TextRun{.text = each.text,
                                         .style = each.style,
                                         .box = {width / each.scale, height / each.scale},
                                         .hAlign = each.align,
                                         .colour = {255, 0, 0}}});
  };
  for (const auto& [what, before, text] : cases) {
    Drawing kept(static_cast<int>(width), static_cast<int>(height), 1, std::size_t{8} << 20, std::size_t{32} << 20);
    for (const Drawn& each : before) (void)drawn(kept, each);
    Drawing fresh(static_cast<int>(width), static_cast<int>(height), 1, std::size_t{8} << 20, std::size_t{32} << 20);
    const std::vector<std::uint32_t> expected = drawn(fresh, text);
    EXPECT_LT(std::ranges::count(expected, expected.front()), std::ssize(expected)) << what;
    EXPECT_TRUE(drawn(kept, text) == expected) << what;
  }
}

}  // namespace
