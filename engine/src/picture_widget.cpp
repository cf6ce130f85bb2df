/*
 * Keeps a widget's frame key and the plain pointer got from it in step, through setting, letting
 * go and taking again.
 */
#include "engine/picture_widget.h"

#include "engine/engine.h"

namespace engine {

std::string_view PictureWidget::frameName() const {
  (void)foundOwnEngine("PictureWidget::frameName");
  return key_.name();
}

void PictureWidget::setKeyFrame(FrameRef key) {
  // Sized before the key is stored, so that a throw there leaves the old key and frame.
  const SpriteFrame* const frame = key.get();
  // The cache holds no frame whose size is not finite.
  if (sizedByFrame_) setFiniteSize(frame ? frame->size : Size());
  key_ = key;
  frame_ = frame;
  waiting_ = false;
}

void PictureWidget::listBy(Engine& engine) {
  engine.list(*this);
  listedBy_ = engine.number_;
}

void PictureWidget::letGoOf(const FrameCache& frames) noexcept {
  if (!frames.holds(key_)) return;
  // The size stays as the frame goes.
  key_ = {};
  frame_ = nullptr;
}

bool PictureWidget::takeFrame() {
  checkThread("PictureWidget::takeFrame");
  (void)foundOwnEngine("PictureWidget::takeFrame");
  if (!key_.get()) return false;
  takeKeyFrame(key_);
  return true;
}

}  // namespace engine
