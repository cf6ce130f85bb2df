#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/node.h"
#include "engine/text.h"

namespace engine {

/// A single line of input, drawn in the scene and anchored at its centre. A tap gives it the keyboard; a touch elsewhere takes it away.
class TextField final : public Node {
 public:
  /// An empty font is the backend's default one. A font size that is not finite, or not from 0 to `maxFontSize`, is refused with
  /// `std::invalid_argument`.
  explicit TextField(float fontSize = 20, Literal font = {});

  /// Always well-formed UTF-8 without control characters, and within the limit.
  std::string_view text() const { return text_; }
  /// Does not call the handler.
  void setText(std::string_view text);
  /// Shown while the field is empty.
  std::string_view placeholder() const { return placeholder_; }
  void setPlaceholder(std::string_view placeholder) {
    checkThread("TextField::setPlaceholder");
    placeholder_ = placeholder;
  }
  /// In characters; 0 for no limit.
  std::size_t maxLength() const { return maxLength_; }
  void setMaxLength(std::size_t characters);
  std::string_view font() const { return font_; }
  float fontSize() const { return fontSize_; }
  Colour colour() const { return colour_; }
  void setColour(Colour colour) {
    checkThread("TextField::setColour");
    colour_ = colour;
  }

  bool isFocused() const;
  /// Called when the player has changed the text.
  void onChange(std::function<void()> handler) {
    checkThread("TextField::onChange");
    onChange_ = std::move(handler);
  }

  // What the keyboard does to the focused field.

  /// Appends as much as the limit allows.
  void type(std::string_view input);
  void deleteBackward();
  /// Shows what an input method is still composing after the text, without making it part of it.
  void setComposition(std::string_view input);

 private:
  void touched(const Touch& touch) override;
  void draw(Painter& painter) const override;
  /// Changes the text and calls the handler if it is another one.
  void edit(std::string text);
  /// Changes the text, and shows it without a composition. If it fails for want of memory, nothing changes.
  void replaceText(std::string text);
  void show(std::string shown) noexcept;

  std::string text_;
  /// The text followed by the composition.
  std::string shown_;
  /// The width of `shown_`, measured when it is first drawn.
  mutable std::optional<float> shownWidth_;
  std::string placeholder_;
  Literal font_;
  float fontSize_;
  Colour colour_;
  std::size_t maxLength_ = 0;
  std::function<void()> onChange_;
};

}  // namespace engine
