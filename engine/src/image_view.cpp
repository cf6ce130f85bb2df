#include "engine/image_view.h"

#include "engine/engine.h"

namespace engine {

void ImageView::setFrame(std::string_view name) { show(Engine::current().frames().ref(name), false); }

void ImageView::setFile(std::string_view path) { show(Engine::current().looseImage(path), true); }

void ImageView::show(FrameRef picture, bool isFile) {
  const Size former = size();
  showsFile_ = isFile;
  setKeyFrame(picture);
  if (sizing_ != Sizing::fitted) return;
  // A fitted image goes on covering the same box.
  if (size().isEmpty()) return setSize(former);
  setScale({scale().x * former.width / size().width, scale().y * former.height / size().height});
}

void ImageView::scaleToFit(Size box) {
  sizing_ = Sizing::fitted;
  setSizedByFrame(true);
  const bool fits = frame() && !frame()->size.isEmpty();
  setSize(fits ? frame()->size : box);
  setScale(fits ? Vec2{box.width / size().width, box.height / size().height} : Vec2{1, 1});
}

void ImageView::setLayoutSize(Size size) {
  sizing_ = Sizing::stretched;
  setSizedByFrame(false);
  setSize(size);
}

void ImageView::setNineSlice(Rect capInsets, Size size) {
  setLayoutSize(size);
  sizing_ = Sizing::nineSlice;
  capInsets_ = capInsets;
}

void ImageView::draw(Painter& painter) const {
  if (!frame()) return;
  if (sizing_ == Sizing::nineSlice) {
    painter.nineSlice(*frame(), capInsets_, size(), flip());
  } else {
    painter.picture(*frame(), Rect::of(size()), flip());
  }
}

}  // namespace engine
