#include "engine/text_field.h"

#include <algorithm>
#include <limits>

#include "engine/engine.h"

namespace engine {
namespace {

constexpr Colour placeholderColour{150, 150, 150};
constexpr float caretWidth = 2;

/// Whether the well-formed character with which `input` begins may stand in the field's one line: no control character (C0, DEL
/// or C1, U+0080 to U+009F) and none at which a line ends.
bool isPrintable(std::string_view input, std::size_t length) {
  const char32_t character = utf8::characterOf(input, length);
  return character >= U' ' && (character < 0x7F || character >= 0xA0) && !endsLine(character);
}

/// Appends the well-formed, printable characters of `input` until the text is `maxLength` characters long (0: all of them).
void appendPrintable(std::string& text, std::string_view input, std::size_t maxLength) {
  const std::size_t limit = maxLength > 0 ? maxLength : std::numeric_limits<std::size_t>::max();
  for (std::size_t count = utf8::characterCount(text); count < limit && !input.empty();) {
    const std::size_t length = utf8::characterLength(input);
    if (length > 0 && isPrintable(input, length)) {
      text += input.substr(0, length);
      ++count;
    }
    input.remove_prefix(std::max<std::size_t>(length, 1));
  }
}

}  // namespace

TextField::TextField(float fontSize, Literal font) : font_(font), fontSize_(checkedFontSize(fontSize)) {
  setAnchor({0.5, 0.5});
  setTouchEnabled(true);
}

void TextField::setText(std::string_view text) {
  checkThread("TextField::setText");
  std::string accepted;
  appendPrintable(accepted, text, maxLength_);
  replaceText(std::move(accepted));
}

void TextField::setMaxLength(std::size_t characters) {
  checkThread("TextField::setMaxLength");
  std::string kept;
  appendPrintable(kept, text_, characters);
  replaceText(std::move(kept));
  maxLength_ = characters;
}

bool TextField::isFocused() const { return scene() && scene()->focusedField() == this; }

void TextField::type(std::string_view input) {
  checkThread("TextField::type");
  std::string longer = text_;
  appendPrintable(longer, input, maxLength_);
  edit(std::move(longer));
}

void TextField::deleteBackward() {
  checkThread("TextField::deleteBackward");
  edit(std::string(utf8::withoutLastCharacter(text_)));
}

void TextField::edit(std::string text) {
  // The copy keeps the handler alive if it destroys the field. Made first, as it may fail for want of memory.
  const std::function<void()> handler = text != text_ ? onChange_ : nullptr;
  replaceText(std::move(text));
  if (handler) handler();
}

void TextField::replaceText(std::string text) {
  std::string shown = text;
  text_ = std::move(text);
  show(std::move(shown));
}

void TextField::setComposition(std::string_view input) {
  checkThread("TextField::setComposition");
  std::string shown = text_;
  appendPrintable(shown, input, 0);
  show(std::move(shown));
}

void TextField::show(std::string shown) noexcept {
  shown_ = std::move(shown);
  shownWidth_.reset();
}

void TextField::touched(const Touch& touch) {
  if (touch.phase == Touch::Phase::ended && isHitAt(touch.position)) scene()->focus(this);
}

void TextField::draw(Painter& painter) const {
  const TextStyle style{font_, fontSize_};
  const auto [width, height] = size();
  if (!shownWidth_) shownWidth_ = shown_.empty() ? 0 : portsOf(foundOwnEngine("Painter::paint")).text.measure(shown_, style).width;
  const float textWidth = *shownWidth_;

  if (shown_.empty()) painter.text(placeholder_, style, size(), HAlign::left, VAlign::centre, placeholderColour);
  painter.beginClip(size());
  // A text that outgrows the field shows its end, where the typing is.
  painter.text(shown_, style, size(), textWidth > width ? HAlign::right : HAlign::left, VAlign::centre, colour_);
  if (isFocused()) painter.fill({std::min(textWidth, width - caretWidth), (height - fontSize_) / 2, caretWidth, fontSize_}, colour_);
  painter.endClip();
}

}  // namespace engine
