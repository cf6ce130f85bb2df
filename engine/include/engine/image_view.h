#pragma once

#include "engine/picture_widget.h"

namespace engine {

/// One picture, anchored at its centre. It takes no touches until it is given a handler.
class ImageView final : public PictureWidget {
 public:
  enum class Sizing : std::uint8_t {
    natural,    ///< as large as its frame
    fitted,     ///< as large as its frame, and scaled, children and all, by `scaleToFit`
    stretched,  ///< of a size of its own, over which the frame is stretched
    nineSlice,  ///< of a size of its own, which the frame's centre and edges stretch to fill
  };

  ImageView() {
    setAnchor({0.5, 0.5});
    declarePlainBox();
  }

  /// Shows a frame of the cache; an empty name shows nothing.
  void setFrame(std::string_view name);
  /// Shows a loose image file, such as "ui/guild/flag.png".
  void setFile(std::string_view path);
  bool showsFile() const { return showsFile_; }

  Sizing sizing() const { return sizing_; }
  /// Sets the scale at which the frame, and any later one, covers `box`. Without a frame the image takes that size unscaled.
  void scaleToFit(Size box);
  void setLayoutSize(Size size);
  /// `capInsets` is the rectangle of the frame that stretches, from the frame's top-left corner.
  void setNineSlice(Rect capInsets, Size size);
  Rect capInsets() const { return capInsets_; }

 private:
  void show(FrameRef picture, bool isFile);
  void showFitted(FrameRef picture, bool isFile);
  /// A fitted image scales the frame that comes late to its box, as it scales one that is there at once.
  void takeKeyFrame(FrameRef key) override { show(key, showsFile_); }
  void draw(Painter& painter) const override;

  Sizing sizing_ = Sizing::natural;
  bool showsFile_ = false;
  Rect capInsets_;
};

}  // namespace engine
