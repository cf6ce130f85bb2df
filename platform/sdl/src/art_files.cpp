#include "platform/sdl/art_files.h"

#include <filesystem>
#include <fstream>

#include "platform/sdl/errors.h"
#include "platform/sdl/frame_list.h"

namespace sdl {
namespace {

std::string contentsOf(const std::string& path) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error) throw std::runtime_error(error.message());
  std::string contents(size, '\0');
  if (!std::ifstream(path, std::ios::binary).read(contents.data(), static_cast<std::streamsize>(size)))
    throw std::runtime_error("cannot be read");
  return contents;
}

/// What `parse` makes of the file. Any failure comes out with the file's name before it.
auto parseFile(const std::string& path, auto parse) {
  try {
    return parse(contentsOf(path));
  } catch (const std::exception& error) {
    throw std::runtime_error(quote(path) + ": " + error.what());
  }
}

bool holds(const Image& image, engine::Rect area) {
  return area.x >= 0 && area.y >= 0 && area.maxX() <= image.width() && area.maxY() <= image.height();
}

}  // namespace

std::shared_ptr<const Image> readImage(const std::string& path) {
  // Read as it is decoded, so that a large file costs no more than the picture it holds.
  try {
    std::error_code error;
    static_cast<void>(std::filesystem::file_size(path, error));
    if (error) throw std::runtime_error(error.message());
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot be read");
    return std::make_shared<const Image>(file);
  } catch (const std::exception& error) {
    throw std::runtime_error(quote(path) + ": " + error.what());
  }
}

engine::SpriteSheet readSheet(const engine::SheetFiles& files) {
  engine::SpriteSheet sheet = parseFile(files.frameList, parseFrameList);
  const std::shared_ptr<const Image> image = readImage(files.texture);
  for (auto& [name, frame] : sheet) {
    if (!holds(*image, textureArea(frame))) {
      throw std::runtime_error(quote(files.frameList) + ": frame " + quote(name) + " lies outside the texture of " +
                               std::to_string(image->width()) + "x" + std::to_string(image->height()));
    }
    frame.texture = image;
  }
  return sheet;
}

}  // namespace sdl
