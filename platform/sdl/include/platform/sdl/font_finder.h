#pragma once

#include <string>
#include <string_view>

namespace sdl {

struct FontFile {
  std::string path;
  /// Which face, in a file that holds several.
  int index = 0;
};

/// That family where it is installed, else a Chinese face. Throws std::runtime_error if there is neither.
FontFile findFont(std::string_view family);

}  // namespace sdl
