#include "engine/picture_widget.h"

namespace engine {

void PictureWidget::setKeyFrame(FrameRef key) {
  key_ = key;
  frame_ = key.get();
  waiting_ = false;
  // The cache holds no frame whose size is not finite.
  if (sizedByFrame_) setFiniteSize(frame_ ? frame_->size : Size());
}

bool PictureWidget::takeFrame() {
  if (!key_.get()) return false;
  takeKeyFrame(key_);
  return true;
}

}  // namespace engine
