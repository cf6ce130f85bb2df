#pragma once

#include <string>

#include "engine/sprite_frame.h"
#include "platform/sdl/errors.h"

namespace sdl {

/// The frames of an XML property list in format 0, 1, 2 or 3, as yet without a texture. The text is parsed where it lies.
/// Throws std::runtime_error with the cause if any part of it is malformed, if it names a frame twice, or if it is a file of
/// another form; std::bad_alloc where memory runs out. A frame that is read but whose offset and "sourceColorRect" disagree on
/// where its kept part lies is drawn as one of them says, and `onDoubt` is given a line that names the frame and both.
engine::SpriteSheet parseFrameList(std::string xml, const ErrorHandler& onDoubt = {});

}  // namespace sdl
