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

/// How sheets are written. The stand-in art is written plainly; the rest writes it as other packers would, to try the platform on.
struct SheetForm {
  /// Wholly transparent pixels around each picture of a sheet, which become a part of it.
  int border = 0;
  /// Each frame keeps only what lies inside the picture's transparent margin, and says how much was cut off. The texture is the
  /// same as without.
  bool trimmed = false;
  /// Each picture lies in the texture turned a quarter clockwise.
  bool turned = false;
  /// Each frame's offset is cut to whole pixels, towards nought, which can leave what it keeps half a pixel off; the frame's
  /// "sourceColorRect" says where that lies in the picture, exactly.
  bool wholeOffsets = false;
  /// Wholly transparent pixels are black, in the sheets and the loose PNG files, as trimming packers leave them.
  bool clear = false;
};

/// Writes `name`.plist and `name`.png. Each picture's edge is repeated one pixel outwards, so that filtering never reaches a neighbour.
void writeSheet(const std::filesystem::path& folder, const std::string& name, const std::vector<Picture>& pictures,
                const SheetForm& form = {});

/// A JPEG file if the name says so, else a PNG file, whose wholly transparent pixels are made black if `form` says so.
void writeImage(const std::filesystem::path& file, SDL_Surface& pixels, const SheetForm& form = {});

}  // namespace art
