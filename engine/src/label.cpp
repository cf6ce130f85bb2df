#include "engine/label.h"

#include <bit>
#include <cstdint>

#include "engine/button.h"
#include "engine/engine.h"

#include "reach.h"
#include "text_measures.h"

namespace engine {

constinit thread_local Measures textMeasures{};

namespace {

/// The engine that measures a label's text, as `ownEngineIfAny` found it: where that is none, there is no measurer, and this throws,
/// saying that the thread has no engine.
Engine& measuring(Engine* own) { return own ? *own : Engine::current(); }

}  // namespace

Size Label::size() const {
  if (measured_ && !(wrapBox().width > 0)) return *measured_;
  // As the captions of a list's equal buttons are: no wrap box, and the literal text last measured whole.
  if (const Size* const kept = keptSize()) return *kept;
  return sizeFurther();
}

Size Label::sizeFurther() const {
  const Size box = wrapBox();
  if (!box.isEmpty()) return box;
  if (!measured_) measured_ = measure("Label::size");
  return {box.width > 0 ? box.width : measured_->width, measured_->height};
}

Size Label::measure(const char* call) const {
  Engine* const own = ownEngineIfAny(call);
  if (text().empty()) return {};
  Engine& engine = measuring(own);
  TextMeasurer& measurer = portsOf(engine).text;
  const TextStyle style = this->style();
  return text_.isLiteral() ? textMeasures.size({engine, text(), style}, measurer, style) : measurer.measureCopy(*text_.copy(), style);
}

float Label::height() const {
  if (measured_ && !(wrapBox().width > 0)) return measured_->height;
  // Most labels have no wrap box, and are measured in the style kept for them, many of them with a literal text that others have too,
  // whose height is then kept: those find it here, as the walks do, and go no further.
  if (const float* const kept = keptHeight()) return *kept;
  // A copied text, such as a name that an owner gave, is not kept: its height goes to the measurer at once.
  if (std::bit_cast<std::uint32_t>(wrapBox().width) == 0 && !measured_ && !text_.isLiteral())
    if (const Engine* const engine = ownEngineIfCurrent(); engine && !text().empty())
      return portsOf(*engine).text.height(text(), unwrapped_);
  return heightFurther();
}

float Label::heightFurther() const {
  const Size box = wrapBox();
  // Most labels have no wrap box, and are measured in the style kept for them, many of them with a literal text that others have too.
  if (std::bit_cast<std::uint32_t>(box.width) == 0 && !measured_ && text_.isLiteral()) {
    Engine* const own = ownEngineIfAny("Label::height");
    if (text().empty()) return 0;
    Engine& engine = measuring(own);
    return textMeasures.height({engine, text(), unwrapped_}, portsOf(engine).text, unwrapped_);
  }
  // A wrap box with a width either is the height or breaks the lines, whose widths are then measured anyway.
  if (box.width > 0) return box.height > 0 ? box.height : size().height;
  if (measured_) return measured_->height;
  Engine* const own = ownEngineIfAny("Label::height");
  if (text().empty()) return 0;
  TextMeasurer& measurer = portsOf(measuring(own)).text;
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

void Label::partChanging(const char* call) { Reach::partChanging(*this, call); }

void Label::draw(Painter& painter) const { painter.text(text_, style(), size(), hAlign_, vAlign_, colour_); }

}  // namespace engine
