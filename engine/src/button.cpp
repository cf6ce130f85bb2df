#include "engine/button.h"

#include "engine/engine.h"

namespace engine {

Control::Control() {
  setAnchor({0.5, 0.5});
  setTouchEnabled(true);
}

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
  setSize(size);
  hasButtonSize_ = true;
  setSizedByFrame(false);
}

void Control::touched(const Touch& touch) {
  if (touch.phase == Touch::Phase::began) holding_ = enabled_;
  const bool inside = holding_ && touch.phase != Touch::Phase::cancelled && isHitAt(touch.position);
  const bool released = touch.phase == Touch::Phase::ended;
  holding_ = holding_ && !released && touch.phase != Touch::Phase::cancelled;
  pressed_ = inside && !released;
  if (inside && released) activated();
}

void Control::drawPicture(Painter& painter, const SpriteFrame& picture) const {
  if (nineSlice_) return painter.nineSlice(picture, {}, size(), flip());
  if (hasButtonSize_) return painter.picture(picture, Rect::of(size()), flip());
  // The pictures of the other states need not be as large as the key frame.
  const Vec2 corner = size().centre() - picture.size.centre();
  painter.picture(picture, {corner.x, corner.y, picture.size.width, picture.size.height}, flip());
}

ButtonImages Button::images() const {
  (void)foundOwnEngine("Button::images");
  return {frameName(), pressedImage_.name(), disabledImage_.name()};
}

void Button::setImages(const ButtonImages& images) {
  checkThread("Button::setImages");
  FrameCache& frames = foundOwnEngine("Button::setImages").frames();
  const FrameRef pressed = frames.ref(images.pressed);
  const FrameRef disabled = frames.ref(images.disabled);
  setKeyFrame(frames.ref(images.normal));
  pressedImage_ = pressed;
  disabledImage_ = disabled;
}

void Button::setCaptionText(std::string_view text) {
  checkThread("Button::setCaptionText");
  if (caption_) return caption_->setText(text);
  // A caption that cannot take the text is not made.
  caption_.emplace();
  try {
    caption_->setText(text);
  } catch (...) {
    caption_.reset();
    throw;
  }
}

void Button::activated() {
  // The copy keeps the handler alive if it destroys the button.
  if (const auto handler = onClick_) handler();
}

void Button::draw(Painter& painter) const {
  if (frame()) {
    const SpriteFrame* ofState = nullptr;
    if (state() == State::pressed) ofState = pressedImage_.get();
    if (state() == State::disabled) ofState = disabledImage_.get();
    drawPicture(painter, ofState ? *ofState : *frame());
  }
  if (caption_) painter.embed(*caption_, size().centre());
}

CheckBoxImages CheckBox::images() const {
  (void)foundOwnEngine("CheckBox::images");
  return {frameName(), mark_.name(), disabledMark_.name()};
}

void CheckBox::setImages(const CheckBoxImages& images) {
  checkThread("CheckBox::setImages");
  FrameCache& frames = foundOwnEngine("CheckBox::setImages").frames();
  const FrameRef mark = frames.ref(images.mark);
  const FrameRef disabledMark = frames.ref(images.disabledMark);
  setKeyFrame(frames.ref(images.box));
  mark_ = mark;
  disabledMark_ = disabledMark;
}

void CheckBox::activated() {
  // Copied before the box changes, so that a copy that fails for want of memory leaves the box as it was.
  const auto handler = onToggle_;
  selected_ = !selected_;
  if (handler) handler(selected_);
}

void CheckBox::draw(Painter& painter) const {
  if (!frame()) return;
  drawPicture(painter, *frame());
  const SpriteFrame* const mark = !isEnabled() && disabledMark_.get() ? disabledMark_.get() : mark_.get();
  if (selected_ && mark) drawPicture(painter, *mark);
}

}  // namespace engine
