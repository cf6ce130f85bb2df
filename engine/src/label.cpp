#include "engine/label.h"

#include <array>
#include <bit>
#include <cstdint>

#include "engine/button.h"
#include "engine/engine.h"

namespace engine {
namespace {

/// The heights of the texts of one line last measured without a wrap box, so that the many equal labels of a list's rows are asked
/// for once. Each text and font is a literal, whose characters never change, and is known by its place; an entry holds for the
/// engine whose measurer gave it, as a label keeps what it measured.
struct MeasuredHeight {
  std::uint32_t engine = 0;
  std::uint32_t fontSize = 0;
  std::string_view text;
  std::string_view font;
  float height = 0;

  bool holds(std::uint32_t otherEngine, std::string_view otherText, const TextStyle& style) const {
    // The text's place first, which sets most entries apart.
    return text.data() == otherText.data() && text.size() == otherText.size() && engine == otherEngine &&
           fontSize == std::bit_cast<std::uint32_t>(style.size) && font.data() == style.font.data() && font.size() == style.font.size();
  }
};

/// Looked through in turn, so that the labels of a row of up to so many texts, taking turns, all find theirs wherever their literals
/// lie; a text not found takes the place of the oldest.
struct MeasuredHeights {
  std::array<MeasuredHeight, 16> kept;
  std::size_t next = 0;

  const MeasuredHeight* find(std::uint32_t engine, std::string_view text, const TextStyle& style) const {
    for (const MeasuredHeight& one : kept)
      if (one.holds(engine, text, style)) return &one;
    return nullptr;
  }
  void keep(const MeasuredHeight& measured) {
    kept[next] = measured;
    next = (next + 1) % kept.size();
  }
};

constinit thread_local MeasuredHeights measuredHeights{};

}  // namespace

Size Label::size() const {
  const Size box = wrapBox();
  if (!box.isEmpty()) return box;
  if (!measured_) measured_ = text().empty() ? Size() : foundOwnEngine("Label::size").ports().text.measure(text(), style());
  return {box.width > 0 ? box.width : measured_->width, measured_->height};
}

float Label::height() const {
  const Size box = wrapBox();
  // Most labels have no wrap box, and are measured in the style kept for them, many of them with a literal text that others have too.
  if (std::bit_cast<std::uint32_t>(box.width) == 0 && !measured_ && text_.isLiteral()) [[likely]] {
    if (text().empty()) return 0;
    TextMeasurer& measurer = foundOwnEngine("Label::height").ports().text;
    if (const MeasuredHeight* kept = measuredHeights.find(engineNumber(), text(), unwrapped_)) return kept->height;
    const float height = measurer.height(text(), unwrapped_);
    measuredHeights.keep({engineNumber(), std::bit_cast<std::uint32_t>(unwrapped_.size), text(), unwrapped_.font, height});
    return height;
  }
  // A wrap box with a width either is the height or breaks the lines, whose widths are then measured anyway.
  if (box.width > 0) return box.height > 0 ? box.height : size().height;
  if (measured_) return measured_->height;
  if (text().empty()) return 0;
  TextMeasurer& measurer = foundOwnEngine("Label::height").ports().text;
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

Rect Label::drawnArea() const {
  const Size box = size();
  if (text().empty()) return Rect::of(box);
  if (!measured_) measured_ = foundOwnEngine("Label::drawnArea").ports().text.measure(text(), style());
  const Size lines = *measured_;
  // As the draw list lays a text out in its box: the share of the room that is left before the lines, by the alignments.
  const auto before = [](auto alignment) { return static_cast<float>(alignment) / 2; };
  const float left = (box.width - lines.width) * before(hAlign_);
  const float top = box.height - (box.height - lines.height) * before(vAlign_);
  return Rect::of(box).united({left, top - lines.height, lines.width, lines.height});
}

void Label::partChanging() {
  if (host_) host_->captionChanging();
}

void Label::draw(Painter& painter) const { painter.text(text(), style(), size(), hAlign_, vAlign_, colour_, text_.stamp()); }

}  // namespace engine
