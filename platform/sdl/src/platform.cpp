#include "platform/sdl/platform.h"

#include <SDL_image.h>

#include <chrono>
#include <utility>

#include "platform/sdl/art_files.h"

namespace sdl {

Platform::Platform(const std::filesystem::path& artFolder, ErrorHandler onError)
    : artFolder_((artFolder / "").string()), onError_(std::move(onError)) {
  // Left to itself, the library starts its PNG writer on first use, which two threads might reach together.
  IMG_Init(IMG_INIT_PNG);
}

std::optional<engine::SpriteFrame> Platform::loadImage(const std::string& path) {
  try {
    return wholeFrame(readImage(path));
  } catch (const std::runtime_error& error) {
    onError_(error.what());
    return std::nullopt;
  }
}

std::string Platform::fullPath(std::string_view name) const {
  std::string path;
  path.reserve(artFolder_.size() + name.size());
  path.append(artFolder_).append(name);
  return path;
}

double Platform::now() const { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

}  // namespace sdl
