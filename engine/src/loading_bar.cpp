#include "engine/loading_bar.h"

#include <algorithm>

#include "engine/engine.h"

namespace engine {

LoadingBar::LoadingBar() {
  setAnchor({0.5, 0.5});
  setSizedByFrame(false);
}

void LoadingBar::setFrame(std::string_view name) {
  checkThread("LoadingBar::setFrame");
  setKeyFrame(framesOf(pictureEngine("LoadingBar::setFrame")).ref(name));
}

// Written so that 0 / 0, the progress of a task without steps, gives an empty bar.
void LoadingBar::setPercent(float percent) {
  checkThread("LoadingBar::setPercent");
  percent_ = percent > 0 ? std::min(percent, 100.f) : 0;
}

void LoadingBar::draw(Painter& painter) const {
  if (frame()) painter.picture(*frame(), Rect::of(size()), flip(), percent_ / 100);
}

}  // namespace engine
