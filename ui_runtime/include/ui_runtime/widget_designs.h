#pragma once

#include <optional>

#include "engine/button.h"
#include "engine/image_view.h"
#include "engine/label.h"
#include "engine/loading_bar.h"
#include "engine/scroll_view.h"
#include "engine/text_field.h"

// The words in which a layout states its widgets. A design is a small value: a function at the end of this file names the kind, and
// chained setters give whatever differs from that kind's defaults. `Widget` is the class that is made from it.

namespace ui {

using engine::Colour;
using engine::HAlign;
using engine::Literal;
using engine::Rect;
using engine::Size;
using engine::VAlign;
using engine::Vec2;

/// The point of a widget that lies at its position. The numbers are the anchor codes of the layout editor.
namespace anchor {
inline constexpr Vec2 centre{0.5, 0.5};   // 1
inline constexpr Vec2 topLeft{0, 1};      // 2
inline constexpr Vec2 left{0, 0.5};       // 5
inline constexpr Vec2 right{1, 0.5};      // 6
inline constexpr Vec2 bottomLeft{0, 0};   // 7
inline constexpr Vec2 bottomRight{1, 0};  // 8
inline constexpr Vec2 top{0.5, 1};
inline constexpr Vec2 bottom{0.5, 0};
}  // namespace anchor

/// What every kind of widget has.
struct Placement {
  Vec2 position;
  Vec2 anchor = anchor::centre;
  Vec2 scale{1, 1};
  float rotation = 0;
  int tag = 0;
  /// Without one the form decides: 10 for an eager label, otherwise 0.
  std::optional<short> z;
  engine::Opacity opacity = engine::opaque;
  bool visible = true;
  engine::Flip flip;
};

template <class Self>
struct Design {
  Placement placement;

  /// Panels and lists are placed by their lower-left corner unless an anchor is given, all other kinds by their centre.
  constexpr Self at(float x, float y) const { return placed(&Placement::position, Vec2{x, y}); }
  constexpr Self at(float x, float y, Vec2 anchorPoint) const { return at(x, y).anchored(anchorPoint); }
  constexpr Self anchored(Vec2 anchorPoint) const { return placed(&Placement::anchor, anchorPoint); }
  constexpr Self scaled(float factor) const { return scaled(factor, factor); }
  constexpr Self scaled(float x, float y) const { return placed(&Placement::scale, Vec2{x, y}); }
  /// Degrees, clockwise.
  constexpr Self rotated(float degrees) const { return placed(&Placement::rotation, degrees); }
  constexpr Self z(short order) const { return placed(&Placement::z, std::optional(order)); }
  constexpr Self hidden() const { return placed(&Placement::visible, false); }
  /// The editor tag, which streamed layouts give their widgets.
  constexpr Self tag(int editorTag) const { return placed(&Placement::tag, editorTag); }

 protected:
  template <class Value>
  constexpr Self with(Value Self::*field, Value value) const {
    Self changed = static_cast<const Self&>(*this);
    changed.*field = value;
    return changed;
  }
  template <class Value>
  constexpr Self placed(Value Placement::*field, Value value) const {
    Self changed = static_cast<const Self&>(*this);
    changed.placement.*field = value;
    return changed;
  }
};

/// The kinds whose pictures can be mirrored.
template <class Self>
struct PictureDesign : Design<Self> {
  constexpr Self flippedX() const { return this->placed(&Placement::flip, engine::Flip{true, this->placement.flip.vertical}); }
  constexpr Self flippedY() const { return this->placed(&Placement::flip, engine::Flip{this->placement.flip.horizontal, true}); }
  constexpr Self opacity(engine::Opacity value) const { return this->placed(&Placement::opacity, value); }
};

struct PanelDesign : Design<PanelDesign> {
  using Widget = engine::Panel;
  Size size;
};

struct ImageDesign : PictureDesign<ImageDesign> {
  using Widget = engine::ImageView;
  enum class Kind : std::uint8_t { natural, custom, sized, nineSlice, looseFile };
  Kind kind = Kind::natural;
  Literal frame;
  Size size;
  Rect capInsets;

  /// The size that a streamed layout records for a natural-size image, its scale included: it is scaled to this if it binds late.
  constexpr ImageDesign lateSize(float width, float height) const { return with(&ImageDesign::size, Size{width, height}); }
};

/// A frame together with the rectangle of it that stretches: x, y, width and height from its top-left corner.
struct SlicedFrame {
  Literal name;
  Rect capInsets;
};

struct LabelDesign : Design<LabelDesign> {
  using Widget = engine::Label;
  Literal text;
  float fontSize = 20;
  Colour colour;
  Size wrapBox;
  HAlign hAlign = HAlign::left;
  VAlign vAlign = VAlign::top;

  constexpr LabelDesign wrapped(float width, float height) const { return with(&LabelDesign::wrapBox, Size{width, height}); }
  /// How the lines are set within the label. Where the label itself stands is a matter of its anchor.
  constexpr LabelDesign aligned(HAlign horizontal, VAlign vertical = VAlign::top) const {
    return with(&LabelDesign::hAlign, horizontal).with(&LabelDesign::vAlign, vertical);
  }
};

/// A button's frames, and the caption style that goes with them.
struct ButtonLook {
  Literal normal = {};
  Literal pressed = {};
  Literal disabled = {};
  float captionSize = 20;
  Colour captionColour = {};
};

/// Push buttons, app buttons and check boxes.
template <class Self>
struct ControlDesign : PictureDesign<Self> {
  Size buttonSize;
  bool isNineSlice = false;

  /// Stretches the pictures to a size of the button's own.
  constexpr Self sized(float width, float height) const { return this->template with<Size>(&Self::buttonSize, {width, height}); }
  /// The same, but only their middle stretches.
  constexpr Self nineSliced(float width, float height) const { return sized(width, height).template with<bool>(&Self::isNineSlice, true); }
};

template <class Button>
struct ButtonDesign : ControlDesign<ButtonDesign<Button>> {
  using Widget = Button;
  ButtonLook look;
  Literal caption;
};
using PushButtonDesign = ButtonDesign<engine::Button>;
using AppButtonDesign = ButtonDesign<engine::ZRButton>;

struct CheckBoxLook {
  Literal box = {};
  Literal mark = {};
  /// Takes the place of the mark while the box is disabled.
  Literal disabledMark = {};
};

struct CheckBoxDesign : ControlDesign<CheckBoxDesign> {
  using Widget = engine::CheckBox;
  CheckBoxLook look;
};

struct LoadingBarDesign : Design<LoadingBarDesign> {
  using Widget = engine::LoadingBar;
  Literal frame;
  Size size;
  float filled = 100;

  constexpr LoadingBarDesign percent(float value) const { return with(&LoadingBarDesign::filled, value); }
};

struct TextFieldDesign : Design<TextFieldDesign> {
  using Widget = engine::TextField;
  Literal placeholder;
  float fontSize = 20;
  Size size;
  Literal initialText;
  std::size_t limit = 0;

  constexpr TextFieldDesign text(Literal initial) const { return with(&TextFieldDesign::initialText, initial); }
  constexpr TextFieldDesign maxLength(std::size_t characters) const { return with(&TextFieldDesign::limit, characters); }
};

struct ListViewDesign : Design<ListViewDesign> {
  using Widget = engine::ListView;
  Size size;
  Widget::Alignment alignment = Widget::Alignment::start;
  bool bounces = false;

  constexpr ListViewDesign centringRows() const { return with(&ListViewDesign::alignment, Widget::Alignment::centre); }
  constexpr ListViewDesign bouncing() const { return with(&ListViewDesign::bounces, true); }
};

struct ScrollViewDesign : Design<ScrollViewDesign> {
  using Widget = engine::ScrollView;
};

// The kinds.

constexpr PanelDesign panel(float width = 0, float height = 0) { return PanelDesign{{}, {width, height}}.anchored(anchor::bottomLeft); }

/// A natural-size image: the frame at its own size.
constexpr ImageDesign image(Literal frame) { return {{}, ImageDesign::Kind::natural, frame, {}, {}}; }
/// A custom-size image: the whole frame stretched to a size.
constexpr ImageDesign stretched(Literal frame, float width, float height) {
  return {{}, ImageDesign::Kind::custom, frame, {width, height}, {}};
}
/// An image with a size of its own, neither nine-slice nor scaled: the whole frame is drawn over that size, in either form.
constexpr ImageDesign sizedImage(Literal frame, float width, float height) {
  return {{}, ImageDesign::Kind::sized, frame, {width, height}, {}};
}
constexpr ImageDesign nineSlice(Literal frame, Rect capInsets, float width, float height) {
  return {{}, ImageDesign::Kind::nineSlice, frame, {width, height}, capInsets};
}
constexpr ImageDesign nineSlice(const SlicedFrame& frame, float width, float height) {
  return nineSlice(frame.name, frame.capInsets, width, height);
}
/// A picture that is read from a file under "ui/" when the layout is made.
constexpr ImageDesign looseImage(Literal path) { return {{}, ImageDesign::Kind::looseFile, path, {}, {}}; }
/// An image whose picture the owner sets.
constexpr ImageDesign emptyImage() { return image({}); }

constexpr LabelDesign label(Literal text, float fontSize, Colour colour) { return {{}, text, fontSize, colour, {}}; }

constexpr PushButtonDesign pushButton(const ButtonLook& look, Literal caption = {}) { return {{}, look, caption}; }
constexpr PushButtonDesign pushButton(const ButtonLook& look, Literal caption, float captionSize, Colour captionColour) {
  return pushButton({look.normal, look.pressed, look.disabled, captionSize, captionColour}, caption);
}
/// A `ZRButton`.
constexpr AppButtonDesign appButton(const ButtonLook& look, Literal caption = {}) { return {{}, look, caption}; }
constexpr AppButtonDesign appButton(const ButtonLook& look, Literal caption, float captionSize, Colour captionColour) {
  return appButton({look.normal, look.pressed, look.disabled, captionSize, captionColour}, caption);
}

constexpr CheckBoxDesign checkBox(const CheckBoxLook& look) { return {{}, look}; }
constexpr LoadingBarDesign loadingBar(Literal frame, float width, float height) { return {{}, frame, {width, height}}; }
constexpr TextFieldDesign textField(Literal placeholder, float fontSize, float width, float height) {
  return {{}, placeholder, fontSize, {width, height}, {}};
}
/// A vertical list whose rows stand flush left.
constexpr ListViewDesign listView(float width, float height) { return ListViewDesign{{}, {width, height}}.anchored(anchor::bottomLeft); }
/// A scroll view whose size and content the owner gives.
constexpr ScrollViewDesign scrollView() { return ScrollViewDesign{}.anchored(anchor::bottomLeft); }

}  // namespace ui
