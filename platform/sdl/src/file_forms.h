#pragma once

#include <optional>
#include <string_view>

namespace sdl {

/// What a file is, told from its first bytes, where it is a form that art is sometimes saved in by mistake: "a JPEG image",
/// "a binary property list". Nothing for a form that it does not know, for an XML file, or where the bytes are too few to tell.
/// The first 16 bytes are enough for every form but JSON, which is told by its first character other than white space.
struct FileForm {
  std::string_view name;
  /// A picture, which could be saved as a PNG.
  bool isPicture = false;
};

std::optional<FileForm> foreignFormOf(std::string_view start);

/// An iOS-optimised PNG: the signature, then a CgBI chunk where the header should be.
bool isIosPng(std::string_view start);

}  // namespace sdl
