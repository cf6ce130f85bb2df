// Chat as players write it, for the bench and the instruction counts alike.

#pragma once

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bench {

/// UTF-8 for a code point.
inline void appendUtf8(std::string& text, char32_t character) {
  if (character < 0x80) {
    text += static_cast<char>(character);
    return;
  }
  const int count = character < 0x800 ? 2 : character < 0x10000 ? 3 : 4;
  text += static_cast<char>((0xF00u >> count & 0xF0u) | character >> 6 * (count - 1));
  for (int at = count - 2; at >= 0; --at) text += static_cast<char>(0x80 | (character >> 6 * at & 0x3F));
}

/// Throws unless the C library's own decoder reads `text` as well-formed UTF-8 without control characters but line feeds, so that
/// what the bench measures is text that players could write.
inline void checkUtf8(std::string_view text) {
  iconv_t decoder = iconv_open("UTF-32LE", "UTF-8");
  if (decoder == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("the C library cannot decode UTF-8");
  std::string in(text);
  std::vector<char32_t> out(in.size() + 1);
  char* from = in.data();
  std::size_t fromLeft = in.size();
  auto* to = reinterpret_cast<char*>(out.data());
  std::size_t toLeft = out.size() * sizeof(char32_t);
  const std::size_t done = iconv(decoder, &from, &fromLeft, &to, &toLeft);
  const int error = errno;
  iconv_close(decoder);
  if (done == static_cast<std::size_t>(-1)) {
    throw std::runtime_error("the bench's text is not UTF-8 at byte " + std::to_string(from - in.data()) + ": " +
                             (error == EILSEQ ? "an invalid sequence" : "a sequence cut short"));
  }
  const std::size_t count = (out.size() * sizeof(char32_t) - toLeft) / sizeof(char32_t);
  for (std::size_t at = 0; at < count; ++at) {
    const char32_t character = out[at];
    if ((character < 0x20 && character != '\n') || (character >= 0x7F && character < 0xA0)) {
      char name[16];
      std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(character));
      throw std::runtime_error(std::string("the bench's text holds the control character ") + name);
    }
  }
}

/// A line as players write it: Chinese of a pool of 3,000 ideographs, some far more common than others (the n-th most common one
/// taken a n-th as often as the first), with Latin, digits, emoji and flags between.
inline std::string chatLine(std::mt19937& random) {
  static constexpr std::string_view phrases[] = {
      "行会战今晚八点开始，大家准时上线，别忘了带够药水！",
      "ok, 3-5 players for the boss at 20:30? bring 2 potions 😀",
      "🇨🇳 1-3转 龙腾四海 招人，等级 ≥ 60，战力 1,200,000 以上",
      "👨‍👩‍👧 我们一家都在玩这个游戏，👍🏻 加油",
      "(笑) https://example.org/guild?id=42 看这里",
  };
  static constexpr std::string_view between[] = {"，", "。", "！", " ok ", " 20:30 ", "😀", "🇨🇳", "👍🏻", " gg", " 1,200,000 "};
  static const std::vector<char32_t> pool = [] {
    // Spread over the unified ideographs, as the common ones are.
    std::vector<char32_t> ideographs;
    for (char32_t step = 0; ideographs.size() < 3000; ++step) ideographs.push_back(0x4E00 + step * 6151 % 20902);
    return ideographs;
  }();
  static std::discrete_distribution<std::size_t> commonness = [] {
    std::vector<double> weights(pool.size());
    for (std::size_t rank = 0; rank < weights.size(); ++rank) weights[rank] = 1. / static_cast<double>(rank + 1);
    return std::discrete_distribution<std::size_t>(weights.begin(), weights.end());
  }();

  std::string line;
  if (random() % 4 == 0) return std::string(phrases[random() % std::size(phrases)]);
  const auto characters = 4 + random() % 30;
  for (std::size_t character = 0; character < characters; ++character) {
    if (random() % 10 == 0) {
      line += between[random() % std::size(between)];
    } else {
      appendUtf8(line, pool[commonness(random)]);
    }
  }
  return line;
}

/// A chat history of at least so many bytes, one message a line. The number goes first, so that each history is a text of its own.
inline std::string chatHistory(std::size_t bytes, std::size_t number) {
  static const std::string lines = [] {
    std::mt19937 random(42);
    std::string text;
    while (text.size() < 1'100'000) (text += chatLine(random)) += '\n';
    checkUtf8(text);
    return text;
  }();
  const std::size_t end = lines.find('\n', std::min(bytes, lines.size() - 1));
  return std::to_string(number) + '\n' + lines.substr(0, end + 1);
}

}  // namespace bench
