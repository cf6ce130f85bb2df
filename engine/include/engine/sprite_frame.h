#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace engine {

/// Pixels that a backend has loaded. The engine only hands them back to it, in the draw list.
class Texture {
 public:
  virtual ~Texture() = default;
};

/// One picture in a texture. Unlike the scene, pictures and textures count pixels from their top-left corner.
struct SpriteFrame {
  std::shared_ptr<const Texture> texture;
  /// The picture's own size, with any transparent margin that the packer trimmed off.
  Size size;
  /// The part of the picture that the texture holds.
  Rect kept;
  /// The top-left corner of the texture's area that holds it.
  Vec2 origin;
  /// It lies there turned a quarter clockwise, in an area `kept.height` wide and `kept.width` high.
  bool rotated = false;
};

struct NamedFrame {
  std::string name;
  SpriteFrame frame;
};

/// The frames of one frame-list file and its texture.
using SpriteSheet = std::vector<NamedFrame>;

/// The full paths of a sheet's two files.
struct SheetFiles {
  std::string frameList;
  std::string texture;

  friend bool operator==(const SheetFiles&, const SheetFiles&) = default;
};

}  // namespace engine
