#pragma once

#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "platform/sdl/handles.h"

namespace test {

/// Pixels as letters, a string to a row.
using Pixels = std::vector<std::string>;

/// r, g, b, y (yellow), m (magenta) and w (white); anything else is black. In a PNG, "_" is wholly transparent, and of the
/// colour that the PNG is written with for it.
constexpr engine::Colour colourOf(char letter) {
  const auto channel = [letter](std::string_view letters) -> std::uint8_t { return letters.find(letter) != letters.npos ? 255 : 0; };
  return {channel("rymw"), channel("gyw"), channel("bmw")};
}

inline std::string plistEntry(const std::string& key, const std::string& text) {
  return "<key>" + key + "</key><string>" + text + "</string>";
}
inline std::string plistDict(const std::string& key, const std::string& entries) {
  return "<key>" + key + "</key><dict>" + entries + "</dict>";
}
inline std::string frameList(const std::string& frames, int format = 2) {
  return "<?xml version='1.0' encoding='UTF-8'?>\n<plist version='1.0'><dict>" + plistDict("frames", frames) +
         plistDict("metadata", "<key>format</key><integer>" + std::to_string(format) + "</integer>") + "</dict></plist>";
}

/// A folder for one test's files, which goes when the test ends.
class ArtFolder {
 public:
  ArtFolder() : ArtFolder(std::filesystem::temp_directory_path()) {}
  /// A folder of its own in `parent`.
  explicit ArtFolder(const std::filesystem::path& parent) {
    std::string name = parent / "layouts-test-XXXXXX";
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot make " + name);
    path_ = name;
  }
  ArtFolder(const ArtFolder&) = delete;
  ArtFolder& operator=(const ArtFolder&) = delete;
  ~ArtFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }

  const std::filesystem::path& path() const { return path_; }
  std::string operator/(std::string_view name) const { return path_ / name; }

  void write(std::string_view name, std::string_view contents) const { std::ofstream(path_ / name, std::ios::binary) << contents; }
  std::string read(std::string_view name) const {
    std::string contents(std::filesystem::file_size(path_ / name), '\0');
    std::ifstream(path_ / name, std::ios::binary).read(contents.data(), std::ssize(contents));
    return contents;
  }

  void writePng(std::string_view name, const Pixels& rows, engine::Colour unseen = colourOf('.')) const {
    const sdl::SurfaceHandle surface(
        SDL_CreateRGBSurfaceWithFormat(0, std::ssize(rows[0]), std::ssize(rows), 32, SDL_PIXELFORMAT_ARGB8888));
    auto* pixel = static_cast<Uint32*>(surface->pixels);
    for (const std::string& row : rows) {
      for (const char letter : row) {
        const auto [r, g, b] = colourOf(letter);
        *pixel++ = letter == '_' ? SDL_MapRGBA(surface->format, unseen.r, unseen.g, unseen.b, 0) : SDL_MapRGB(surface->format, r, g, b);
      }
    }
    IMG_SavePNG(surface.get(), (*this / name).c_str());
  }

 private:
  std::filesystem::path path_;
};

/// While it lives, temporary folders are made in the folder given (TMPDIR says so): a death test's child of the "threadsafe"
/// style runs the test again from its start in a process of its own and dies there, before its folders go, so that they are
/// made within the parent's, which goes with them.
class TemporaryFoldersIn {
 public:
  explicit TemporaryFoldersIn(const std::filesystem::path& folder) {
    if (const char* const before = std::getenv("TMPDIR")) before_ = before;
    ::setenv("TMPDIR", folder.c_str(), 1);
  }
  TemporaryFoldersIn(const TemporaryFoldersIn&) = delete;
  TemporaryFoldersIn& operator=(const TemporaryFoldersIn&) = delete;
  ~TemporaryFoldersIn() {
    if (before_) {
      ::setenv("TMPDIR", before_->c_str(), 1);
    } else {
      ::unsetenv("TMPDIR");
    }
  }

 private:
  std::optional<std::string> before_;
};

}  // namespace test
