#include "engine/label.h"

#include <array>
#include <bit>
#include <cstdint>

#include "engine/button.h"
#include "engine/engine.h"

namespace engine {
namespace {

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
      : engine(measuring.number()),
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

constinit thread_local Measures measures{};

}  // namespace

Size Label::size() const {
  if (measured_ && !(wrapBox().width > 0)) return *measured_;
  // As the captions of a list's equal buttons are: no wrap box, and the literal text last measured whole.
  if (std::bit_cast<std::uint32_t>(wrapBox().width) == 0 && !measured_ && text_.isLiteral()) [[likely]]
    if (const Engine* const engine = ownEngineIfCurrent(); engine && !text().empty()) [[likely]]
      if (const Size* const kept = measures.lastSize({*engine, text(), unwrapped_})) [[likely]]
        return *(measured_ = *kept);
  return sizeFurther();
}

Size Label::sizeFurther() const {
  const Size box = wrapBox();
  if (!box.isEmpty()) return box;
  if (!measured_) measured_ = measure("Label::size");
  return {box.width > 0 ? box.width : measured_->width, measured_->height};
}

Size Label::measure(const char* call) const {
  Engine& engine = foundOwnEngine(call);
  if (text().empty()) return {};
  TextMeasurer& measurer = engine.ports().text;
  const TextStyle style = this->style();
  return text_.isLiteral() ? measures.size({engine, text(), style}, measurer, style) : measurer.measureCopy(*text_.copy(), style);
}

float Label::height() const {
  if (measured_ && !(wrapBox().width > 0)) return measured_->height;
  // Most labels have no wrap box, and are measured in the style kept for them, many of them with a literal text that others have too,
  // whose height is then kept: those find it here, and go no further.
  if (std::bit_cast<std::uint32_t>(wrapBox().width) == 0 && !measured_) [[likely]]
    if (const Engine* const engine = ownEngineIfCurrent(); engine && !text().empty()) [[likely]] {
      if (text_.isLiteral()) [[likely]] {
        if (const float* const kept = measures.keptHeight({*engine, text(), unwrapped_})) [[likely]]
          return *kept;
      } else {
        // A copied text, such as a name that an owner gave, is not kept: its height goes to the measurer at once.
        return engine->ports().text.height(text(), unwrapped_);
      }
    }
  return heightFurther();
}

float Label::heightFurther() const {
  const Size box = wrapBox();
  // Most labels have no wrap box, and are measured in the style kept for them, many of them with a literal text that others have too.
  if (std::bit_cast<std::uint32_t>(box.width) == 0 && !measured_ && text_.isLiteral()) [[likely]] {
    Engine& engine = foundOwnEngine("Label::height");
    if (text().empty()) return 0;
    return measures.height({engine, text(), unwrapped_}, engine.ports().text, unwrapped_);
  }
  // A wrap box with a width either is the height or breaks the lines, whose widths are then measured anyway.
  if (box.width > 0) return box.height > 0 ? box.height : size().height;
  if (measured_) return measured_->height;
  TextMeasurer& measurer = foundOwnEngine("Label::height").ports().text;
  if (text().empty()) return 0;
  return std::bit_cast<std::uint32_t>(box.width) == 0 ? measurer.height(text(), unwrapped_) : measurer.height(text(), style());
}

void Label::setText(std::string_view text) {
  checkThread("Label::setText");
  if (text == text_.view()) return;
  boxChanging("Label::setText");
  text_.assign(text);
  measured_.reset();
}

void Label::setFontSize(float size) {
  checkThread("Label::setFontSize");
  (void)checkedFontSize(size);
  if (std::bit_cast<std::uint32_t>(size) == std::bit_cast<std::uint32_t>(unwrapped_.size)) return;
  boxChanging("Label::setFontSize");
  unwrapped_.size = size;
  measured_.reset();
}

std::optional<Rect> Label::drawnArea() const {
  // Without a width the label is as large as its lines.
  if (!(wrapBox().width > 0) || text().empty()) return std::nullopt;
  const Size box = size();
  if (!measured_) measured_ = measure("Label::drawnArea");
  const Size lines = *measured_;
  // As the draw list lays a text out in its box: the share of the room that is left before the lines, by the alignments.
  const auto before = [](auto alignment) { return static_cast<float>(alignment) / 2; };
  const float left = (box.width - lines.width) * before(hAlign_);
  const float top = box.height - (box.height - lines.height) * before(vAlign_);
  return Rect::of(box).united({left, top - lines.height, lines.width, lines.height});
}

void Label::checkHostThread(const char* call) const { host_->checkThread(call); }

void Label::partChanging(const char* call) {
  if (host_) host_->captionChanging(call);
}

void Label::draw(Painter& painter) const { painter.text(text_, style(), size(), hAlign_, vAlign_, colour_); }

}  // namespace engine
