#include "engine/label.h"

#include <bit>
#include <cstdint>

#include "engine/button.h"
#include "engine/engine.h"

namespace engine {

Size Label::size() const {
  const Size box = wrapBox();
  if (!box.isEmpty()) return box;
  if (!measured_) measured_ = text().empty() ? Size() : foundOwnEngine("Label::size").ports().text.measure(text(), style());
  return {box.width > 0 ? box.width : measured_->width, measured_->height};
}

float Label::height() const {
  // A wrap box with a width either is the height or breaks the lines, whose widths are then measured anyway.
  const Size box = wrapBox();
  if (box.width > 0) return box.height > 0 ? box.height : size().height;
  if (measured_) return measured_->height;
  if (text().empty()) return 0;
  TextMeasurer& measurer = foundOwnEngine("Label::height").ports().text;
  // Most labels have no wrap box, and are measured in the style kept for them.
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
  (void)checkedFinite(size, "a font size");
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

void Label::draw(Painter& painter) const { painter.text(text(), style(), size(), hAlign_, vAlign_, colour_); }

}  // namespace engine
