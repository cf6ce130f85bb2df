#include "engine/picture_widget.h"

namespace engine {

void PictureWidget::setKeyFrame(FrameRef key) {
  key_ = key;
  frame_ = key.get();
  waiting_ = false;
  if (sizedByFrame_) setSize(frame_ ? frame_->size : Size());
}

bool PictureWidget::takeFrame() {
  if (!key_.get()) return false;
  setKeyFrame(key_);
  return true;
}

}  // namespace engine
