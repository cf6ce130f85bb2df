#pragma once

#include <string>

#include "engine/sprite_frame.h"

namespace sdl {

/// The frames of an XML property list in format 0, 1, 2 or 3, as yet without a texture. The text is parsed where it lies.
/// Throws std::runtime_error with the cause if any part of it is malformed, if it names a frame twice, or if it is a file of
/// another form; std::bad_alloc where memory runs out.
engine::SpriteSheet parseFrameList(std::string xml);

}  // namespace sdl
