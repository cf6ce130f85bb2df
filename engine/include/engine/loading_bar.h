#pragma once

#include "engine/picture_widget.h"

namespace engine {

/// A progress bar, anchored at its centre: its frame is stretched over its size, and a part of that is shown from the left.
class LoadingBar final : public PictureWidget {
 public:
  LoadingBar();

  void setFrame(std::string_view name);
  float percent() const { return percent_; }
  /// Held to 0 to 100; one that is no number is 0.
  void setPercent(float percent);

 private:
  void draw(Painter& painter) const override;

  float percent_ = 100;
};

}  // namespace engine
