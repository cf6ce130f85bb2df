/*
 * Names a file's form by comparing its first bytes with known signatures in turn, the first match
 * deciding; BMP and JSON, whose marks are weaker, have tests of their own.
 */
#include "file_forms.h"

#include <algorithm>
#include <array>

namespace sdl {
namespace {

constexpr std::string_view pngSignature{"\x89PNG\r\n\x1A\n", 8};

// The offset is checked first, as substr throws past the end. A start that ends too soon gives a
// shorter piece, which is unequal.
bool at(std::string_view start, std::size_t offset, std::string_view bytes) {
  return offset <= start.size() && start.substr(offset, bytes.size()) == bytes;
}

// Text can begin with BM too, so the header's size must also be a known one. It is read lowest
// byte first from offset 14: 28 00 00 00 in hexadecimal gives 40.
bool isBmp(std::string_view start) {
  if (!at(start, 0, "BM") || start.size() < 18) return false;
  // The size of the header that follows the file's own, which only a few values have ever had.
  const unsigned headerSize = static_cast<unsigned char>(start[14]) | static_cast<unsigned char>(start[15]) << 8U |
                              static_cast<unsigned char>(start[16]) << 16U | static_cast<unsigned char>(start[17]) << 24U;
  constexpr std::array known = {12U, 40U, 52U, 56U, 64U, 108U, 124U};
  return std::ranges::find(known, headerSize) != known.end();
}

bool isJson(std::string_view start) {
  if (start.starts_with("\xEF\xBB\xBF")) start.remove_prefix(3);
  const std::size_t first = start.find_first_not_of(" \t\r\n");
  return first != std::string_view::npos && (start[first] == '{' || start[first] == '[');
}

}  // namespace

bool isIosPng(std::string_view start) { return at(start, 0, pngSignature) && at(start, 12, "CgBI"); }

std::optional<FileForm> foreignFormOf(std::string_view start) {
  // Must come before the plain PNG, whose signature it shares.
  if (isIosPng(start)) return FileForm{"an iOS-optimised PNG", true};
  if (at(start, 0, pngSignature)) return FileForm{"a PNG image", true};
  if (at(start, 0, "\xFF\xD8\xFF")) return FileForm{"a JPEG image", true};
  if (at(start, 0, "GIF87a") || at(start, 0, "GIF89a")) return FileForm{"a GIF image", true};
  if (at(start, 0, "RIFF") && at(start, 8, "WEBP")) return FileForm{"a WebP image", true};
  // The lengths are given because a literal's view would otherwise end at the zero byte, leaving
  // just MM to match.
  if (at(start, 0, {"II*\0", 4}) || at(start, 0, {"MM\0*", 4})) return FileForm{"a TIFF image", true};
  if (isBmp(start)) return FileForm{"a BMP image", true};
  if (at(start, 0, "bplist")) return FileForm{"a binary property list"};
  if (at(start, 0, "\x1F\x8B")) return FileForm{"a gzip-compressed file"};
  if (at(start, 0, "PK\x03\x04")) return FileForm{"a zip archive"};
  if (isJson(start)) return FileForm{"a JSON file"};
  return std::nullopt;
}

}  // namespace sdl
