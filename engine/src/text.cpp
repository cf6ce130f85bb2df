#include "engine/text.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include "engine/ports.h"

namespace engine {

// Out of line, so that a caller does not take it for the one that a measurer most likely has.
float TextMeasurer::height(std::string_view text, const TextStyle& style) { return measure(text, style).height; }

void refuseFontSize(float size) {
  if (!std::isfinite(size)) throw std::invalid_argument("a font size must be finite");
  std::ostringstream message;
  message << "a font size must be from 0 to " << maxFontSize << " points, not " << size;
  throw std::invalid_argument(message.str());
}

void Text::assign(std::string_view text) {
  // The old copy goes last: `text` may be a part of it.
  auto copy = std::make_unique_for_overwrite<char[]>(text.size());
  std::ranges::copy(text, copy.get());
  static std::atomic<std::uint64_t> stamps{0};
  view_ = {copy.get(), text.size()};
  copy_ = std::move(copy);
  stamp_ = stamps.fetch_add(1, std::memory_order_relaxed) + 1;
}

namespace utf8 {

std::size_t characterLength(std::string_view text) {
  if (text.empty()) return 0;
  const auto lead = static_cast<unsigned char>(text[0]);
  if (lead < 0x80) return 1;
  if (lead < 0xC2 || lead > 0xF4) return 0;
  const std::size_t length = 2 + (lead >= 0xE0) + (lead >= 0xF0);
  if (text.size() < length || !std::ranges::all_of(text.substr(1, length - 1), isContinuation)) return 0;

  const auto second = static_cast<unsigned char>(text[1]);
  const bool overlong = (lead == 0xE0 && second < 0xA0) || (lead == 0xF0 && second < 0x90);
  const bool surrogate = lead == 0xED && second >= 0xA0;
  const bool tooLarge = lead == 0xF4 && second >= 0x90;
  return overlong || surrogate || tooLarge ? 0 : length;
}

std::size_t characterCount(std::string_view text) { return text.size() - std::ranges::count_if(text, isContinuation); }

std::string_view withoutLastCharacter(std::string_view text) {
  while (!text.empty() && isContinuation(text.back())) text.remove_suffix(1);
  if (!text.empty()) text.remove_suffix(1);
  return text;
}

}  // namespace utf8
}  // namespace engine
