#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/sprite_frame.h"
#include "platform/sdl/errors.h"
#include "platform/sdl/image.h"

// Both may be called on any thread, and throw std::runtime_error with "\"<file>\": <cause>". A file that is not a regular
// one, or that is larger than its kind may be, is refused before it is read.

namespace sdl {

/// The largest texture file that is read. A picture of Image::maxTextureSide a side, 16 bits to each of four channels and
/// stored uncompressed, takes 128 MiB; the rest is room for the chunks that are skipped.
constexpr std::uintmax_t maxTextureFileBytes = std::uintmax_t{256} << 20;
/// The largest frame list that is read. A texture of the largest size full of 32x32 pictures holds 16,384 frames: 5.5 MiB
/// in the wordiest format indented with tabs, 7.5 MiB with four spaces. What the parser builds of a list costs at most
/// about seventeen times its size.
constexpr std::uintmax_t maxFrameListBytes = std::uintmax_t{8} << 20;

std::shared_ptr<const Image> readImage(const std::string& path);

/// All of a sheet's frames, each known to lie inside the texture. `onDoubt` is given a line, "\"<file>\": frame ...", for each
/// frame whose offset and "sourceColorRect" disagree.
engine::SpriteSheet readSheet(const engine::SheetFiles& files, const ErrorHandler& onDoubt = {});

}  // namespace sdl
