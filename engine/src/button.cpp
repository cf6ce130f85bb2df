#include "engine/button.h"

#include <bit>
#include <cstdint>

#include "engine/engine.h"
#include "reach.h"

namespace engine {
namespace {

/// The size of the caption last measured as it was built, so that the many equal captions of a list's rows are known to fit their
/// buttons without each being measured. Its text is a literal, whose characters never change, and it is known by its place.
struct MeasuredCaption {
  std::uint32_t engine = 0;
  std::string_view text;
  float fontSize = 0;
  Size size;

  bool holds(std::uint32_t otherEngine, std::string_view otherText, float otherFontSize) const {
    return engine == otherEngine && text.data() == otherText.data() && text.size() == otherText.size() &&
           std::bit_cast<std::uint32_t>(fontSize) == std::bit_cast<std::uint32_t>(otherFontSize);
  }
};

constinit thread_local MeasuredCaption lastMeasured;

}  // namespace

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
  buttonSizeSet();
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
  if (caption_) settleDrawn("Button::setImages");
}

void Button::takeKeyFrame(FrameRef key) {
  setKeyFrame(key);
  if (caption_) settleDrawn("a frame that has come");
}

void Button::setCaptionText(std::string_view text) {
  checkThread("Button::setCaptionText");
  if (caption_) return caption_->setText(text);
  // A caption made here draws nothing until it has a text, which it is told as the owner's change would be. One that cannot take
  // the text is not made.
  makeCaption({}, 20, {});
  try {
    caption_->setText(text);
  } catch (...) {
    caption_.reset();
    captionAsBuilt_ = false;
    throw;
  }
}

void Button::captionChanging() {
  // Checked first, so that a change refused leaves the button as it was.
  drawnChanging("a button's caption");
  captionAsBuilt_ = false;
  setDrawsPastBox(true);
}

void Button::settleDrawn(const char* call) {
  const bool drew = drawsPastBox();
  const bool draws = captionMayDrawPastBox();
  setDrawsPastBox(draws);
  if (drew || draws) [[unlikely]]
    drawnChanging(call);
}

bool Button::captionMayDrawPastBox() const {
  if (!caption_) return false;
  const Label& caption = *caption_;
  if (caption.text().empty()) return false;
  if (!captionAsBuilt_) return true;
  // The button's own size, which no class of it overrides.
  const Size box = Node::size();
  const auto fits = [box](Size size) { return size.width <= box.width && size.height <= box.height; };
  if (caption.measured_) return !fits(*caption.measured_);
  return !(lastMeasured.holds(engineNumber(), caption.text(), caption.fontSize()) && fits(lastMeasured.size));
}

std::optional<Size> Button::knownCaptionSize() const {
  if (caption_->measured_) return caption_->measured_;
  const std::string_view text = caption_->text();
  if (lastMeasured.holds(engineNumber(), text, caption_->fontSize())) return lastMeasured.size;
  return std::nullopt;
}

Rect Button::drawnArea() const {
  const Size box = size();
  if (!caption_ || caption_->text().empty()) return Rect::of(box);
  const Label& caption = *caption_;
  // As the painter embeds it, and measured once for all the captions equal to it.
  const bool asBuilt = captionAsBuilt_ && caption.text_.isLiteral() && engineNumber() != 0;
  if (asBuilt && !caption.measured_) caption.measured_ = knownCaptionSize();
  const Rect drawn = (Transform::translation(box.centre()) * caption.toParent()).bounds(Reach::drawnArea(caption));
  if (asBuilt && caption.measured_) lastMeasured = {engineNumber(), caption.text(), caption.fontSize(), *caption.measured_};
  return Rect::of(box).united(drawn);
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
