#pragma once

#include <SDL.h>

#include <filesystem>
#include <string>
#include <vector>

namespace art {

struct Picture {
  std::string name;
  /// RGBA32. It is only read, so that several sheets can be written from it at once.
  const SDL_Surface* pixels = nullptr;
};

/// Writes `name`.plist and `name`.png. Each picture's edge is repeated one pixel outwards, so that filtering never reaches a neighbour.
void writeSheet(const std::filesystem::path& folder, const std::string& name, const std::vector<Picture>& pictures);

/// A JPEG file if the name says so, else a PNG file.
void writeImage(const std::filesystem::path& file, SDL_Surface& pixels);

}  // namespace art
