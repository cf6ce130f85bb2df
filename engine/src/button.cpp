#include "engine/button.h"

#include <bit>
#include <cstdint>

#include "engine/engine.h"
#include "reach.h"
#include "text_measures.h"

namespace engine {
namespace {

/// The sign bits of two floats side by side.
constexpr std::uint64_t signs = 0x8000'0000'8000'0000;

/// Whether the two are the same to the bit.
bool sameBits(Vec2 one, Vec2 other) { return std::bit_cast<std::uint64_t>(one) == std::bit_cast<std::uint64_t>(other); }

/// Whether the rectangle holds the other, edges included.
bool holds(Rect outer, Rect inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.maxX() <= outer.maxX() && inner.maxY() <= outer.maxY();
}

}  // namespace

Control::State Control::state() const {
  if (!enabled_) return State::disabled;
  return pressed_ ? State::pressed : State::normal;
}

void Control::setEnabled(bool enabled) {
  checkThread("Control::setEnabled");
  enabled_ = enabled;
  pressed_ = pressed_ && enabled;
  holding_ = holding_ && enabled;
}

void Control::setButtonSize(Size size) {
  checkThread("Control::setButtonSize");
  drawnChanging("Control::setButtonSize");
  setSize(size);
  hasButtonSize_ = true;
  setSizedByFrame(false);
}

void Control::setPictures(const char* call, std::string_view key, std::string_view first, std::string_view second) {
  checkThread(call);
  FrameCache& frames = framesOf(pictureEngine(call));
  const std::array<FrameRef, 2> pictures{frames.ref(first), frames.ref(second)};
  const FrameRef keyFrame = frames.ref(key);
  const std::array<FrameRef, 3> shown{keyFrame, pictures[0], pictures[1]};
  Reach::readyToFollow(shown);
  drawnChanging(call);
  setKeyFrame(keyFrame);
  pictures_ = pictures;
  Reach::follow(link_, *this, shown);
}

void Control::letGoOf(const FrameCache& frames) noexcept {
  if (frames.holds(keyFrame()) || frames.holds(pictures_[0]) || frames.holds(pictures_[1])) pictures_ = {};
  PictureWidget::letGoOf(frames);
}

void Control::touched(const Touch& touch) {
  if (touch.phase == Touch::Phase::began) holding_ = enabled_;
  const bool inside = holding_ && touch.phase != Touch::Phase::cancelled && isHitAt(touch.position);
  const bool released = touch.phase == Touch::Phase::ended;
  holding_ = holding_ && !released && touch.phase != Touch::Phase::cancelled;
  pressed_ = inside && !released;
  if (inside && released) activated();
}

Rect Control::pictureArea(const SpriteFrame& picture) const {
  if (nineSlice_ || hasButtonSize_) return Rect::of(size());
  // The pictures of the other states need not be as large as the key frame.
  const Vec2 corner = size().centre() - picture.size.centre();
  return {corner.x, corner.y, picture.size.width, picture.size.height};
}

void Control::drawPicture(Painter& painter, const SpriteFrame& picture) const {
  if (nineSlice_) return painter.nineSlice(picture, {}, size(), flip());
  painter.picture(picture, pictureArea(picture), flip());
}

std::optional<Rect> Control::drawnArea() const {
  // Each picture fills the box where it is stretched, and mostly is as large as the box, or smaller, on its centre.
  const Size box = size();
  if (picturesWithin(box)) return std::nullopt;
  return picturesPast({frame(), pictures_[0].get(), pictures_[1].get()}, box);
}

bool Control::within(const SpriteFrame* picture, Size box) {
  return !picture || (picture->size.width <= box.width && picture->size.height <= box.height) || picture->size.isEmpty();
}

Rect Control::picturesPast(const std::array<const SpriteFrame*, 3>& shown, Size box) const {
  Rect area = Rect::of(box);
  for (const SpriteFrame* const one : shown)
    if (!within(one, box)) area = area.united(pictureArea(*one));
  return area;
}

ButtonImages Button::images() const {
  (void)foundOwnEngine("Button::images");
  return {frameName(), picture(0).name(), picture(1).name()};
}

void Button::setImages(const ButtonImages& images) { setPictures("Button::setImages", images.normal, images.pressed, images.disabled); }

void Button::setCaptionText(std::string_view text) {
  checkThread("Button::setCaptionText");
  if (caption_) return caption_->setText(text);
  // A caption made here draws nothing until it has a text. It takes the text before it becomes the button's part, so that one which
  // cannot take it goes as it was made, and the button is left as it was.
  drawnChanging("Button::setCaptionText");
  Label& caption = caption_.emplace();
  try {
    caption.setText(text);
  } catch (...) {
    caption_.reset();
    throw;
  }
  holdCaption(caption);
}

std::optional<Rect> Button::drawnArea() const {
  if (!caption_) return Control::drawnArea();
  const Size box = size();
  const Label& caption = *caption_;
  // As a layout makes it, on the centre and holding nothing, it lies within the box if its size fits it: most do. The place is 0 on
  // both axes where its bits but the signs are; the anchor and the scale are compared by their bits, which for these values is as
  // comparing the numbers.
  const bool onCentre = caption.children().empty() && caption.rotation() == 0 &&
                        (std::bit_cast<std::uint64_t>(caption.position()) & ~signs) == 0 && sameBits(caption.anchor(), {0.5, 0.5}) &&
                        sameBits(caption.scale(), {1, 1}) && !(caption.wrapBox().width > 0);
  if (onCentre && picturesWithin(box)) {
    Reach::markPart(caption);
    const Size lines = Reach::captionLines(caption);
    if (lines.width <= box.width && lines.height <= box.height) return std::nullopt;
  }
  return drawnPastBox(box);
}

std::optional<Rect> Button::drawnPastBox(Size box) const {
  const Label& caption = *caption_;
  const std::optional<Rect> pictures = picturesWithin(box) ? std::nullopt : Control::drawnArea();
  // As the painter embeds it, on the centre.
  const std::optional<Rect> drawn = Reach::ofPart(caption, Transform::translation(box.centre()));
  const Rect area = pictures.value_or(Rect::of(box));
  if (!drawn || holds(area, *drawn)) return pictures;
  return area.united(*drawn);
}

// Only a button makes a part, its caption, which it draws from its caption's origin. Defined here, beside the drawing, so that the
// node's own unit sees no class that overrides `size`, and the compiler keeps there the short way of a plain node's `size` in the maps
// that every walk asks for: with it there, a frame of the long list took 0.9% more instructions.
Vec2 Node::partOrigin() const { return Reach::hostOf(*this).captionOrigin(); }

void Button::activated() {
  // The copy keeps the handler alive if it destroys the button.
  if (const auto handler = onClick_) handler();
}

void Button::draw(Painter& painter) const {
  if (frame()) {
    const SpriteFrame* ofState = nullptr;
    if (state() == State::pressed) ofState = picture(0).get();
    if (state() == State::disabled) ofState = picture(1).get();
    drawPicture(painter, ofState ? *ofState : *frame());
  }
  if (caption_) painter.embed(*caption_, captionOrigin());
}

CheckBoxImages CheckBox::images() const {
  (void)foundOwnEngine("CheckBox::images");
  return {frameName(), picture(0).name(), picture(1).name()};
}

void CheckBox::setImages(const CheckBoxImages& images) { setPictures("CheckBox::setImages", images.box, images.mark, images.disabledMark); }

void CheckBox::activated() {
  // Copied before the box changes, so that a copy that fails for want of memory leaves the box as it was.
  const auto handler = onToggle_;
  selected_ = !selected_;
  if (handler) handler(selected_);
}

void CheckBox::draw(Painter& painter) const {
  if (!frame()) return;
  drawPicture(painter, *frame());
  const SpriteFrame* const mark = !isEnabled() && picture(1).get() ? picture(1).get() : picture(0).get();
  if (selected_ && mark) drawPicture(painter, *mark);
}

}  // namespace engine
