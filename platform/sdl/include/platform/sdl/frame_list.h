#pragma once

#include <string_view>

#include "engine/sprite_frame.h"

namespace sdl {

/// The frames of an XML property list in format 0, 1, 2 or 3, as yet without a texture.
/// Throws std::runtime_error with the cause if any part of it is malformed.
engine::SpriteSheet parseFrameList(std::string_view xml);

}  // namespace sdl
