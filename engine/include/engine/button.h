#pragma once

#include <functional>
#include <optional>

#include "engine/label.h"
#include "engine/picture_widget.h"

namespace engine {

/// What push buttons and check boxes share: they are anchored at their centre, can be pressed and disabled, and may have a size.
class Control : public PictureWidget {
 public:
  enum class State : std::uint8_t { normal, pressed, disabled };

  State state() const;
  bool isEnabled() const { return enabled_; }
  /// A disabled control takes no touches. Disabling a pressed control releases it: it takes no more of that touch, even if it is
  /// enabled again before the touch ends.
  void setEnabled(bool enabled);

  /// Stretches the pictures to this size, in place of their own. One that is not finite is refused, as a node's size is.
  void setButtonSize(Size size);
  bool isNineSlice() const { return nineSlice_; }
  /// Whether only the middle third of the pictures stretches to the button size.
  void setNineSlice(bool nineSlice) { nineSlice_ = nineSlice; }

 protected:
  Control();
  /// After the button size is set.
  virtual void buttonSizeSet() {}
  /// A touch has begun and ended on the control. It may destroy the control.
  virtual void activated() = 0;
  void drawPicture(Painter& painter, const SpriteFrame& picture) const;

 private:
  bool takesTouches() const final { return enabled_ && isTouchEnabled(); }
  void touched(const Touch& touch) final;

  bool enabled_ = true;
  bool nineSlice_ = false;
  bool hasButtonSize_ = false;
  // Bits, so that a control is no larger for them.
  bool pressed_ : 1 = false;
  /// Whether the control has taken the touch going on since it began, and not been disabled since.
  bool holding_ : 1 = false;
};

/// A state whose frame is not named, or not in the cache, shows the normal one.
struct ButtonImages {
  std::string_view normal;
  std::string_view pressed;
  std::string_view disabled;
};

/// A push button. A caption larger than the button, or moved off its centre, is drawn past the button's box, and a scroll view shows it
/// wherever it comes into view.
class Button : public Control {
 public:
  /// Read from the frame cache of the button's engine, as `frameName` is.
  ButtonImages images() const;
  void setImages(const ButtonImages& images);

  /// The label on the button's centre; null if it has none.
  Label* caption() { return caption_ ? &*caption_ : nullptr; }
  const Label* caption() const { return caption_ ? &*caption_ : nullptr; }
  /// Gives the button a new caption in the default font. A font size that `checkedFontSize` refuses is refused, and the caption kept.
  /// Inline, as a layout gives most of its buttons one as it builds them.
  [[gnu::always_inline]] void setCaption(Literal text, float fontSize, Colour colour) {
    checkThread("Button::setCaption");
    makeCaption(text, checkedFontSize(fontSize), colour);
    settleDrawn("Button::setCaption");
  }
  /// Changes the caption's text, keeping its looks. A button without a caption gets a plain one.
  void setCaptionText(std::string_view text);

  void onClick(std::function<void()> handler) {
    checkThread("Button::onClick");
    onClick_ = std::move(handler);
  }

 private:
  friend class Label;

  void activated() override;
  void draw(Painter& painter) const override;
  /// The box and the caption's box, as it is drawn on the button's centre.
  Rect drawnArea() const override;
  void takeKeyFrame(FrameRef key) override;
  void buttonSizeSet() override { settleDrawn("Control::setButtonSize"); }
  /// Makes the label the button's caption, as it is built. The caption that goes may have been drawn past the box, and
  /// `settleDrawn` then tells the view.
  void makeCaption(Literal text, float fontSize, Colour colour) {
    caption_.emplace(text, fontSize, colour).becomeCaptionOf(*this);
    captionAsBuilt_ = true;
  }
  /// Before the owner changes the caption through `caption()`: from then on the button may draw past its box.
  void captionChanging();
  /// Says whether the button may draw past its box, telling a scroll view around it where that may have changed.
  void settleDrawn(const char* call);
  /// Whether the caption may be drawn past the box. One as it was built lies on the button's centre, and is drawn within the box if
  /// its size, measured or known from an equal caption, fits it; one that the owner has changed may lie anywhere.
  bool captionMayDrawPastBox() const;
  /// The caption's size if it is measured, or if an equal caption built under the same engine was.
  std::optional<Size> knownCaptionSize() const;

  FrameRef pressedImage_;
  FrameRef disabledImage_;
  std::function<void()> onClick_;
  std::optional<Label> caption_;
  /// Whether the caption is as `setCaption` made it: its text the literal, in the default font and without a wrap box, on the centre.
  bool captionAsBuilt_ = false;
};

/// The game's own button class. It behaves as a push button does; layouts give it a caption only where it has a text.
class ZRButton final : public Button {};

struct CheckBoxImages {
  std::string_view box;
  /// Drawn over the box while it is on.
  std::string_view mark;
  /// Takes the place of the mark while the box is disabled, if it is named.
  std::string_view disabledMark;
};

/// A two-state button; it starts off.
class CheckBox final : public Control {
 public:
  /// Read from the frame cache of the box's engine, as `frameName` is.
  CheckBoxImages images() const;
  void setImages(const CheckBoxImages& images);

  bool isSelected() const { return selected_; }
  /// Does not call the handler.
  void setSelected(bool selected) { selected_ = selected; }
  /// Called with the new state when the player toggles the box.
  void onToggle(std::function<void(bool selected)> handler) {
    checkThread("CheckBox::onToggle");
    onToggle_ = std::move(handler);
  }

 private:
  void activated() override;
  void draw(Painter& painter) const override;

  bool selected_ = false;
  FrameRef mark_;
  FrameRef disabledMark_;
  std::function<void(bool)> onToggle_;
};

}  // namespace engine
