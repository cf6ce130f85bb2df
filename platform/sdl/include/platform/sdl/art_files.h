#pragma once

#include <memory>
#include <string>

#include "engine/sprite_frame.h"
#include "platform/sdl/image.h"

// Both may be called on any thread, and throw std::runtime_error with "\"<file>\": <cause>".

namespace sdl {

std::shared_ptr<const Image> readImage(const std::string& path);

/// All of a sheet's frames, each known to lie inside the texture.
engine::SpriteSheet readSheet(const engine::SheetFiles& files);

}  // namespace sdl
