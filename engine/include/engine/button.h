#pragma once

#include <array>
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
  void setNineSlice(bool nineSlice) {
    checkThread("Control::setNineSlice");
    if (nineSlice == nineSlice_) return;
    drawnChanging("Control::setNineSlice");
    nineSlice_ = nineSlice;
  }

 protected:
  /// Inline, as a node's is, so that where a layout makes a control and places it at once, the compiler knows it to be in no tree.
  Control() {
    setAnchor({0.5, 0.5});
    setTouchEnabled(true);
    mayDrawPastBox();
  }
  /// A touch has begun and ended on the control. It may destroy the control.
  virtual void activated() = 0;
  /// Gives the control its key frame and the two pictures that some of its states show in its place or over it, as `call` does.
  void setPictures(const char* call, std::string_view key, std::string_view first, std::string_view second);
  const FrameRef& picture(std::size_t which) const { return pictures_[which]; }
  void drawPicture(Painter& painter, const SpriteFrame& picture) const;
  /// The pictures of every state, wherever they reach past the box, so that the control may change its state without a word to a
  /// scroll view.
  std::optional<Rect> drawnArea() const override;
  /// Whether `Control::drawnArea` is none: the pictures of every state lie within the box, which is of the size given.
  bool picturesWithin(Size box) const {
    if (nineSlice_ || hasButtonSize_) return true;
    return within(frame(), box) && within(pictures_[0].get(), box) && within(pictures_[1].get(), box);
  }

 private:
  /// Which asks what `link_` follows.
  friend class Reach;

  bool takesTouches() const final { return enabled_ && isTouchEnabled(); }
  /// Whether the control shows the frame among its pictures.
  bool shows(const FrameRef& frame) const { return keyFrame() == frame || pictures_[0] == frame || pictures_[1] == frame; }
  void touched(const Touch& touch) final;
  /// Whether a picture, which keeps its own size, lies within a box of that size, on its centre.
  static bool within(const SpriteFrame* picture, Size box);
  /// Where those of the pictures shown in each state that `within` does not hold draw, and the box of that size.
  Rect picturesPast(const std::array<const SpriteFrame*, 3>& shown, Size box) const;
  /// Where the picture is drawn in the control's space.
  Rect pictureArea(const SpriteFrame& picture) const;
  /// The two pictures too, which come from the same cache as the key frame; the cache lets go of the link itself.
  void letGoOf(const FrameCache& frames) noexcept override;

  std::array<FrameRef, 2> pictures_;
  /// Tied to the names of the key frame and the two pictures, whose sizes `drawnArea` is found from.
  FrameLink link_;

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
  // Inline, as a layout gives most of its buttons one as it builds them, for the figure that `Node::mayChange` gives.
  [[gnu::always_inline]] void setCaption(Literal text, float fontSize, Colour colour) {
    checkThread("Button::setCaption");
    const float size = checkedFontSize(fontSize);
    drawnChanging("Button::setCaption");
    makeCaption(text, size, colour);
  }
  /// Changes the caption's text, keeping its looks. A button without a caption gets a plain one.
  void setCaptionText(std::string_view text);
  /// Where the caption is drawn from, in the button's own space: the caption's position is measured from the button's centre, as its
  /// parent's lower-left corner would be. What maps a point to or from the caption, or finds what a touch meets in it, takes it so.
  Vec2 captionOrigin() const { return size().centre(); }

  void onClick(std::function<void()> handler) {
    checkThread("Button::onClick");
    onClick_ = std::move(handler);
  }

 private:
  /// Which joins the caption to the scene and takes it out with the button.
  friend class Reach;

  void activated() override;
  void draw(Painter& painter) const override;
  /// The pictures', and the caption's and what it holds, as they are drawn on the button's centre.
  std::optional<Rect> drawnArea() const override;
  /// `drawnArea` of a button with a caption that may reach past its box of that size, or pictures that do.
  std::optional<Rect> drawnPastBox(Size box) const;
  /// Makes the label the button's caption, once a scroll view has been told: the button hears of every change to it, or to what it
  /// holds, before it is made, and it is in the running scene while the button is.
  void makeCaption(Literal text, float fontSize, Colour colour) { holdCaption(caption_.emplace(text, fontSize, colour)); }
  void holdCaption(Label& caption) noexcept {
    caption.becomeCaptionOf(*this);
    holdPart(caption, PartKey());
  }

  std::function<void()> onClick_;
  std::optional<Label> caption_;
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
  void setSelected(bool selected) {
    checkThread("CheckBox::setSelected");
    selected_ = selected;
  }
  /// Called with the new state when the player toggles the box.
  void onToggle(std::function<void(bool selected)> handler) {
    checkThread("CheckBox::onToggle");
    onToggle_ = std::move(handler);
  }

 private:
  void activated() override;
  void draw(Painter& painter) const override;

  bool selected_ = false;
  std::function<void(bool)> onToggle_;
};

}  // namespace engine
