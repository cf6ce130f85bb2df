#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "art_packer/frame_table.h"
#include "engine/geometry.h"

namespace art {

/// A style at one size and in one tint.
struct Drawing {
  std::string svg;
  /// Where a caption goes, in pixels from the top-left corner.
  engine::Rect captionBox;
  engine::Colour ink;
};

/// The SVG templates of one folder, by their file names.
class Styles {
 public:
  explicit Styles(const std::filesystem::path& folder);

  /// Throws std::runtime_error if the style is unknown or faulty.
  Drawing draw(const Layer& layer, int width, int height) const;

 private:
  std::map<std::string, std::string> templates_;
};

}  // namespace art
