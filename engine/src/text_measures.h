#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/engine.h"
#include "engine/label.h"
#include "reach.h"

// What the labels' texts measured, kept for the labels and buttons to come, and what a label finds kept of its own, which the scroll
// views' walks read.

namespace engine {

/// A text measured by an engine's measurer in a style. Each text and font is a literal, whose characters never change, and is known
/// by its place; the engine by its number, which no other engine of the process has had, so that a label made while its thread had
/// no engine finds only what the engine that it now measures under gave.
struct MeasureKey {
  std::uint32_t engine = 0;
  std::uint32_t fontSize = 0;
  std::uint32_t wrapWidth = 0;
  std::string_view text;
  std::string_view font;

  MeasureKey() = default;
  MeasureKey(const Engine& measuring, std::string_view measured, const TextStyle& style)
      : engine(measuring.number_),
        fontSize(std::bit_cast<std::uint32_t>(style.size)),
        wrapWidth(std::bit_cast<std::uint32_t>(style.wrapWidth)),
        text(measured),
        font(style.font) {}

  bool operator==(const MeasureKey& other) const {
    // The text's place first, which sets most apart.
    return text.data() == other.text.data() && text.size() == other.text.size() && engine == other.engine && fontSize == other.fontSize &&
           wrapWidth == other.wrapWidth && font.data() == other.font.data() && font.size() == other.font.size();
  }
};

/// What a measurer gave for a key: the height alone, where that was all that was asked, or the whole size.
struct Measure {
  MeasureKey key;
  Size size;
  bool wide = false;
};

/// The texts last measured, so that the many equal labels of a list's rows, and the captions of its buttons, are measured once.
/// Looked through in turn, so that the labels of a row of up to so many texts, taking turns, all find theirs wherever their literals
/// lie; a text not found takes the place of the oldest.
class Measures {
 public:
  float height(const MeasureKey& key, TextMeasurer& measurer, const TextStyle& style) {
    if (const Measure* kept = find(key)) return kept->size.height;
    const float height = measurer.height(key.text, style);
    keep({key, {0, height}, false});
    return height;
  }
  Size size(const MeasureKey& key, TextMeasurer& measurer, const TextStyle& style) {
    // Most often the size last asked for, as the equal buttons of a list's rows ask for their captions'.
    if (Measure& last = kept_[lastWide_]; last.wide && last.key == key) return last.size;
    Measure* const kept = find(key);
    if (kept && kept->wide) {
      lastWide_ = static_cast<std::size_t>(kept - kept_.data());
      return kept->size;
    }
    const Size size = measurer.measure(key.text, style);
    // A height kept for the key is that of the size, to the bit, as a measurer's heights are.
    if (kept) {
      *kept = {key, size, true};
      lastWide_ = static_cast<std::size_t>(kept - kept_.data());
    } else {
      lastWide_ = next_;
      keep({key, size, true});
    }
    return size;
  }

  /// The whole size last asked for, if it was for the key.
  const Size* lastSize(const MeasureKey& key) const {
    const Measure& last = kept_[lastWide_];
    return last.wide && last.key == key ? &last.size : nullptr;
  }
  /// The height kept for the key, if one is.
  const float* keptHeight(const MeasureKey& key) const {
    for (const Measure& one : kept_)
      if (one.key == key) return &one.size.height;
    return nullptr;
  }

 private:
  Measure* find(const MeasureKey& key) {
    for (Measure& one : kept_)
      if (one.key == key) return &one;
    return nullptr;
  }
  void keep(const Measure& measure) {
    kept_[next_] = measure;
    next_ = (next_ + 1) % kept_.size();
  }

  std::array<Measure, 16> kept_;
  std::size_t next_ = 0;
  /// The whole size last asked for.
  std::size_t lastWide_ = 0;
};

extern constinit thread_local Measures textMeasures;

inline const float* Label::keptHeight() const {
  if (measured_ || std::bit_cast<std::uint32_t>(wrapBox().width) != 0 || !text_.isLiteral()) return nullptr;
  const Engine* const engine = ownEngineIfCurrent();
  if (!engine || text().empty()) return nullptr;
  return textMeasures.keptHeight({*engine, text(), unwrapped_});
}

inline const Size* Label::keptSize() const {
  if (measured_ || std::bit_cast<std::uint32_t>(wrapBox().width) != 0 || !text_.isLiteral()) return nullptr;
  const Engine* const engine = ownEngineIfCurrent();
  if (!engine || text().empty()) return nullptr;
  const Size* const kept = textMeasures.lastSize({*engine, text(), unwrapped_});
  if (kept) measured_ = *kept;
  return kept;
}

inline Size Reach::captionLines(const Label& caption) {
  const Size* const kept = caption.keptSize();
  return kept ? *kept : caption.size();
}

}  // namespace engine
