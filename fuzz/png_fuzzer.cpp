// Any bytes are either refused with a one-line cause, or give an image that a texture may hold. Each input is read as it is,
// then once more with every chunk's checksum made right, so that changes inside a chunk reach the decoder past the checksum.
// The seeds are a small picture of each form that art tools write, each named for its form; a row of each uses its own
// filter, and the phone-optimised one (with a CgBI chunk) is refused as a whole.

#include <cstdint>
#include <cstring>
#include <istream>
#include <stdexcept>
#include <streambuf>
#include <string>

#include "platform/sdl/image.h"
#include "require.h"

namespace {

/// Reads the bytes where they are.
class Bytes final : public std::streambuf {
 public:
  explicit Bytes(std::string_view bytes) {
    char* const begin = const_cast<char*>(bytes.data());  // only read
    setg(begin, begin, begin + bytes.size());
  }
};

std::uint32_t bigEndian(const char* bytes) {
  std::uint32_t value = 0;
  for (int i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[i]);
  return value;
}

std::uint32_t crcOf(std::string_view bytes) {
  std::uint32_t crc = 0xFFFFFFFF;
  for (const unsigned char byte : bytes) {
    crc ^= byte;
    for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (0xEDB88320U & (0U - (crc & 1U)));
  }
  return ~crc;
}

/// The file with the checksum of each whole chunk after the signature rewritten to fit the chunk's type and data.
std::string withChecksumsMade(std::string file) {
  constexpr std::size_t signatureSize = 8;
  for (std::size_t at = signatureSize; at + 12 <= file.size();) {
    const std::uint32_t length = bigEndian(&file[at]);
    if (length > file.size() - at - 12) break;
    const std::uint32_t crc = crcOf(std::string_view(file).substr(at + 4, 4 + std::size_t{length}));
    for (int i = 0; i < 4; ++i) file[at + 8 + length + i] = static_cast<char>(crc >> (24 - 8 * i));
    at += 12 + std::size_t{length};
  }
  return file;
}

void decode(std::string_view bytes) {
  Bytes buffer(bytes);
  std::istream file(&buffer);
  try {
    const sdl::Image image(file);
    require(image.width() >= 1 && image.height() >= 1, "an image is at least one pixel wide and high");
    require(image.width() <= sdl::Image::maxTextureSide && image.height() <= sdl::Image::maxTextureSide,
            "an image is no larger than a texture may be");
    // Every row lies in the image's own memory, as ASan sees when they are read.
    volatile std::uint32_t last = 0;
    for (int y = 0; y < image.height(); ++y)
      for (const std::uint32_t pixel : image.row(y)) last = pixel;
  } catch (const std::runtime_error& error) {
    require(!std::strchr(error.what(), '\n') && *error.what() != '\0', "the cause is one line");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  decode(bytes);
  const std::string mended = withChecksumsMade(std::string(bytes));
  if (mended != bytes) decode(mended);
  return 0;
}
