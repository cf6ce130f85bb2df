/*
 * Shows a picture named in the engine's frames or loaded from a file, drawn over the node's size
 * or as nine slices. Both setters share one path, which in fitted mode also recomputes the scale.
 * The sizing mode set last decides how later pictures and draws behave.
 */
#include "engine/image_view.h"

#include "engine/engine.h"

namespace engine {

void ImageView::setFrame(std::string_view name) {
  checkThread("ImageView::setFrame");
  show(framesOf(pictureEngine("ImageView::setFrame")).ref(name), false);
}

void ImageView::setFile(std::string_view path) {
  checkThread("ImageView::setFile");
  show(pictureEngine("ImageView::setFile").looseImage(path), true);
}

void ImageView::show(FrameRef picture, bool isFile) {
  if (sizing_ == Sizing::fitted) return showFitted(picture, isFile);
  setKeyFrame(picture);
  showsFile_ = isFile;
}

void ImageView::showFitted(FrameRef picture, bool isFile) {
  const Size former = size();
  // A fitted image goes on covering the same box, which a picture too small for a finite scale cannot.
  const SpriteFrame* const next = picture.get();
  const bool rescales = next && !next->size.isEmpty();
  // With a scale of 2 and a width of 50, a picture 25 wide gets 2 * 50 / 25 = 4, and still covers
  // 100. This comes before any field changes, so a refused scale leaves the image as it was.
  const Vec2 scale =
      rescales ? checkedFinite(Vec2{this->scale().x * former.width / next->size.width, this->scale().y * former.height / next->size.height},
                               "the scale that fits an image's picture to its box")
               : Vec2();
  showsFile_ = isFile;
  setKeyFrame(picture);
  // With no picture size to divide by, the former size and scale both stay.
  if (!rescales) return setFiniteSize(former);
  setScale(scale);
}

void ImageView::scaleToFit(Size box) {
  checkThread("ImageView::scaleToFit");
  // The picture's size is read from the engine's frame cache.
  (void)foundOwnEngine("ImageView::scaleToFit");
  (void)checkedFinite(box, "an image's box");
  const SpriteFrame* const picture = frame();
  const bool fits = picture && !picture->size.isEmpty();
  const Size size = fits ? picture->size : box;
  // A 100 by 50 box and a 50 by 50 picture give a scale of 2 by 1. Without a usable picture the
  // box itself becomes the size, at scale 1, for a later picture to be fitted to.
  const Vec2 scale = checkedFinite(fits ? Vec2{box.width / size.width, box.height / size.height} : Vec2{1, 1},
                                   "the scale that fits an image's picture to its box");
  sizing_ = Sizing::fitted;
  setSizedByFrame(true);
  setFiniteSize(size);
  setScale(scale);
}

void ImageView::setLayoutSize(Size size) {
  checkThread("ImageView::setLayoutSize");
  setSize(size);
  sizing_ = Sizing::stretched;
  setSizedByFrame(false);
}

void ImageView::setNineSlice(Rect capInsets, Size size) {
  checkThread("ImageView::setNineSlice");
  (void)checkedFinite(capInsets, "a nine-slice's cap insets");
  setLayoutSize(size);
  // Must follow setLayoutSize, which sets the mode to stretched.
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
