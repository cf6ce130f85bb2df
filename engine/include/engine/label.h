#pragma once

#include "engine/node.h"
#include "engine/text.h"
#include "engine/text_style.h"

namespace engine {

class Button;

/// A text, anchored at its centre. It is as large as its wrap box or, without one, as its text, which is measured when first needed.
/// Lines that a wrap box cannot hold are drawn past it, and a scroll view shows them wherever they come into view.
class Label final : public Node {
 public:
  /// An empty font is the backend's default one. A font size that is not finite, or not from 0 to `maxFontSize`, is refused with
  /// `std::invalid_argument`, here and in `setFontSize`.
  explicit Label(Literal text = {}, float fontSize = 20, Colour colour = {}, Literal font = {})
      : colour_(colour), text_(text), unwrapped_{font, checkedFontSize(fontSize)} {
    setAnchor({0.5, 0.5});
  }

  Size size() const override;
  /// Without a wrap box, without measuring the lines' widths.
  float height() const override;

  std::string_view text() const { return text_.view(); }
  void setText(std::string_view text);
  std::string_view font() const { return unwrapped_.font; }
  float fontSize() const { return unwrapped_.size; }
  void setFontSize(float size);
  Colour colour() const { return colour_; }
  void setColour(Colour colour) {
    checkThread("Label::setColour");
    colour_ = colour;
  }

  /// 0 by 0 for none. A box without a height is as high as its lines. One that is not finite is refused, as a node's size is.
  Size wrapBox() const { return Node::size(); }
  void setWrapBox(Size box) {
    checkThread("Label::setWrapBox");
    setSize(box);
    measured_.reset();
    // Without a width the label is as large as its lines, and draws nothing past its box.
    setMayDrawPastBox(box.width > 0);
  }
  HAlign hAlign() const { return hAlign_; }
  VAlign vAlign() const { return vAlign_; }
  void setAlignment(HAlign horizontal, VAlign vertical = VAlign::top) {
    checkThread("Label::setAlignment");
    if (horizontal != hAlign_ || vertical != vAlign_) drawnChanging("Label::setAlignment");
    hAlign_ = horizontal;
    vAlign_ = vertical;
  }

 private:
  /// Which makes a label its caption.
  friend class Button;
  /// Which finds a caption's button, and reads a label's measures as `height` and `size` find them kept, for the walks, which ask
  /// them of every label of a list's rows and of the captions that their buttons draw.
  friend class Reach;

  using Node::setSize;
  TextStyle style() const { return {unwrapped_.font, unwrapped_.size, wrapBox().width}; }
  void draw(Painter& painter) const override;
  /// Its lines, measured if need be, in the style that it has now.
  Size measure(const char* call) const;
  /// The height of a label without a wrap box or a measure of its own, whose literal text is kept measured under its engine, the
  /// current one: what `height` gives it, found without asking it. Null for any other label. Defined with the kept measures.
  inline const float* keptHeight() const;
  /// The size of a label without a wrap box or a measure of its own, whose literal text was the last measured whole under its engine,
  /// the current one: what `size` gives it, kept as `size` keeps it. Null for any other label. Defined with the kept measures.
  inline const Size* keptSize() const;
  /// `height` for a label whose height is not kept for its text, or that has a wrap box, a copied text or no engine current.
  float heightFurther() const;
  /// `size` for any other label than one whose text was the last measured whole.
  Size sizeFurther() const;
  /// The box and the lines, laid out in it by the alignments, where a wrap box breaks them.
  std::optional<Rect> drawnArea() const override;
  /// A caption's button and the scroll view around it hear of the change through the reach.
  void partChanging(const char* call) override;
  void becomeCaptionOf(Button& host) noexcept { host_ = &host; }

  Colour colour_;
  HAlign hAlign_ = HAlign::left;
  VAlign vAlign_ = VAlign::top;
  mutable std::optional<Size> measured_;
  Text text_;
  /// The style of a label without a wrap box, whose wrap width is 0: most labels have none, and are measured in it as it is.
  TextStyle unwrapped_;
  /// The button whose caption the label is, if it is one.
  Button* host_ = nullptr;
};

}  // namespace engine
