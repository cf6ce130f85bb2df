#include "platform/sdl/art_files.h"

#include <filesystem>
#include <fstream>
#include <utility>

#include "platform/sdl/errors.h"
#include "platform/sdl/frame_list.h"

namespace sdl {
namespace {

namespace fs = std::filesystem;

std::string_view nameOf(fs::file_type type) {
  switch (type) {
    case fs::file_type::directory:
      return "a folder";
    case fs::file_type::fifo:
      return "a FIFO";
    case fs::file_type::character:
      return "a character device";
    case fs::file_type::block:
      return "a block device";
    case fs::file_type::socket:
      return "a socket";
    default:
      return "of a kind that cannot be read";
  }
}

/// The size of a file that is to be read whole or in part, known to be a regular one of at most `limit` bytes. It is looked
/// at, not opened, so that a FIFO or a device is refused before anything can wait on it.
std::uintmax_t sizeOf(const std::string& path, std::uintmax_t limit, std::string_view what) {
  std::error_code error;
  const fs::file_status status = fs::status(path, error);
  if (error) throw std::runtime_error(error.message());
  if (status.type() != fs::file_type::regular) throw std::runtime_error("not a regular file: " + std::string(nameOf(status.type())));
  const std::uintmax_t size = fs::file_size(path, error);
  if (error) throw std::runtime_error(error.message());
  if (size > limit) {
    throw std::runtime_error("the file is " + std::to_string(size) + " bytes, more than the " + std::to_string(limit) + " (" +
                             std::to_string(limit >> 20) + " MiB) that " + std::string(what) + " may be");
  }
  return size;
}

/// Runs `read`. Any failure comes out with the file's name before it.
auto namingTheFile(const std::string& path, const auto& read) {
  try {
    return read();
  } catch (const std::bad_alloc&) {
    throw std::runtime_error(quote(path) + ": not enough memory to read it");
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
  return namingTheFile(path, [&] {
    sizeOf(path, maxTextureFileBytes, "a texture's file");
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot be read");
    return std::make_shared<const Image>(file);
  });
}

engine::SpriteSheet readSheet(const engine::SheetFiles& files, const ErrorHandler& onDoubt) {
  engine::SpriteSheet sheet = namingTheFile(files.frameList, [&] {
    std::string contents(sizeOf(files.frameList, maxFrameListBytes, "a frame list"), '\0');
    if (!std::ifstream(files.frameList, std::ios::binary).read(contents.data(), static_cast<std::streamsize>(contents.size())))
      throw std::runtime_error("cannot be read");
    if (!onDoubt) return parseFrameList(std::move(contents));
    return parseFrameList(std::move(contents), [&](const std::string& line) { onDoubt(quote(files.frameList) + ": " + line); });
  });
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
