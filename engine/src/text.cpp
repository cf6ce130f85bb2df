#include "engine/text.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>

#include "engine/ports.h"

namespace engine {
namespace {

/// How many bytes are compared at a time, and copied while they are at hand.
constexpr std::size_t piece = 4096;

}  // namespace

// Out of line, so that a caller does not take it for the one that a measurer most likely has.
float TextMeasurer::height(std::string_view text, const TextStyle& style) { return measure(text, style).height; }

void refuseFontSize(float size) {
  if (!std::isfinite(size)) throw std::invalid_argument("a font size must be finite");
  const auto text = [](float number, auto... format) {
    std::array<char, 64> characters{};
    return std::string(characters.data(), std::to_chars(characters.data(), characters.data() + characters.size(), number, format...).ptr);
  };
  // The size as given, in the shortest text that reads back as it, and the largest in whole points.
  throw std::invalid_argument("a font size must be from 0 to " + text(maxFontSize, std::chars_format::fixed) + " points, not " +
                              text(size));
}

std::shared_ptr<const TextCopy> TextCopy::make(std::string_view text, const TextCopy* before) {
  return std::make_shared<const TextCopy>(Made{}, text, before);
}

TextCopy::TextCopy(Made, std::string_view text, const TextCopy* before) : characters_(within_), size_(text.size()) {
  static std::atomic<std::uint64_t> stamps{0};
  std::size_t copied = 0;
  char* into = nullptr;
  if (before) {
    const std::string_view earlier = before->view();
    // A text that may have grown at its end is compared with the copy before and copied only once it differs: one that begins with
    // all of it is held in its characters.
    const Characters* const shared = before->held_.get();
    const bool mayHaveGrown = shared && text.size() > earlier.size() && text.size() <= shared->room &&
                              shared->written.load(std::memory_order_relaxed) == earlier.size();
    if (!mayHaveGrown) into = hold(text.size());
    // A piece at a time, compared while it is at hand and then copied, for as long as the two are alike.
    const std::size_t most = std::min(earlier.size(), text.size());
    while (copied < most) {
      const std::size_t length = std::min(piece, most - copied);
      const char* const from = text.data() + copied;
      if (std::memcmp(from, earlier.data() + copied, length) != 0) {
        const std::string_view differing(from, length);
        sameStart_ =
            copied + static_cast<std::size_t>(std::ranges::mismatch(differing, earlier.substr(copied, length)).in1 - differing.begin());
        break;
      }
      if (into) std::memcpy(into + copied, from, length);
      copied += length;
      sameStart_ = copied;
    }
    stampBefore_ = before->stamp();
    if (!into) {
      if (sameStart_ == earlier.size() && grewInto(*before, text)) {
        stamp_ = stamps.fetch_add(1, std::memory_order_relaxed) + 1;
        return;
      }
      into = hold(text.size());
      std::memcpy(into, text.data(), copied);
    }
    if (sameStart_ < text.size() && sameStart_ < earlier.size()) copied = findMoved(text, earlier, into, copied);
  } else {
    into = hold(text.size());
  }
  if (copied < text.size()) std::memcpy(into + copied, text.data() + copied, text.size() - copied);
  stamp_ = stamps.fetch_add(1, std::memory_order_relaxed) + 1;
}

char* TextCopy::hold(std::size_t size) {
  if (size <= heldWithin) return within_;
  auto characters = std::make_shared<Characters>();
  characters->room = size < mayGrow ? size : size + size / 8;
  characters->bytes = std::make_unique_for_overwrite<char[]>(characters->room);
  characters->written.store(size, std::memory_order_relaxed);
  held_ = std::move(characters);
  characters_ = held_->bytes.get();
  return held_->bytes.get();
}

bool TextCopy::grewInto(const TextCopy& before, std::string_view text) {
  // Only one of the copies made from the same copy before takes the room after it; those made later copy their text.
  std::size_t written = before.size_;
  if (!before.held_->written.compare_exchange_strong(written, text.size(), std::memory_order_relaxed)) return false;
  held_ = before.held_;
  characters_ = held_->bytes.get();
  std::memcpy(held_->bytes.get() + before.size_, text.data() + before.size_, text.size() - before.size_);
  return true;
}

namespace {

/// How many bytes `one` and `other` end with alike.
std::size_t alikeAtEnd(std::string_view one, std::string_view other) {
  const std::size_t most = std::min(one.size(), other.size());
  std::size_t alike = 0;
  while (alike < most) {
    const std::size_t length = std::min(piece, most - alike);
    const std::string_view part = one.substr(one.size() - alike - length, length);
    const std::string_view otherPart = other.substr(other.size() - alike - length, length);
    if (part != otherPart) {
      return alike + static_cast<std::size_t>(std::mismatch(part.rbegin(), part.rend(), otherPart.rbegin()).first - part.rbegin());
    }
    alike += length;
  }
  return alike;
}

}  // namespace

std::size_t TextCopy::findMoved(std::string_view text, std::string_view earlier, char* into, std::size_t copied) {
  // The end, past the same start.
  const std::size_t most = std::min(text.size(), earlier.size()) - sameStart_;
  const std::size_t end = std::min(alikeAtEnd(text, earlier), most);
  moved_ = {text.size() - end, earlier.size() - end, end};
  // A text that lost its first lines begins with what followed them, which lies near the start of the copy before. It may begin
  // with as many bytes as the copy before, too, where the lines that it lost began as those after them do, as repeated lines do.
  constexpr std::size_t opening = 64;
  constexpr std::size_t searched = 65536;
  if (end >= (earlier.size() - sameStart_) / 2 || text.size() < opening) return copied;
  const std::size_t found = earlier.substr(1, searched).find(text.substr(0, opening));
  if (found == std::string_view::npos) return copied;
  const std::size_t atBefore = found + 1;
  // Each piece of the text is copied and compared with the rest of the copy before while it is at hand, so that the text is read
  // once; those of the same start, if it is longer than a piece, are copied again, and those past where the rest differs after it
  // are copied once more.
  const std::string_view rest = earlier.substr(atBefore);
  const std::size_t alikeMost = std::min(text.size(), rest.size());
  std::size_t length = 0;
  std::size_t copiedAlike = 0;
  while (length < alikeMost) {
    const std::size_t part = std::min(piece, alikeMost - length);
    const char* const from = text.data() + length;
    std::memcpy(into + length, from, part);
    if (std::memcmp(from, rest.data() + length, part) != 0) {
      const std::string_view differing(from, part);
      copiedAlike = length + part;
      length += static_cast<std::size_t>(std::ranges::mismatch(differing, rest.substr(length, part)).in1 - differing.begin());
      break;
    }
    length += part;
    copiedAlike = length;
  }
  if (length > end) moved_ = {0, atBefore, length};
  return copiedAlike;
}

void Text::assign(std::string_view text) {
  // The old copy goes last: `text` may be a part of it.
  std::shared_ptr<const TextCopy> copy = TextCopy::make(text, copy_.get());
  view_ = copy->view();
  copy_ = std::move(copy);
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
