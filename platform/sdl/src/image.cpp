#include "platform/sdl/image.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstdlib>
#include <cstring>
#include <istream>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "file_forms.h"

namespace sdl {
namespace {

constexpr std::string_view signature{"\x89PNG\r\n\x1A\n", 8};
/// The signature and the header chunk, with which every PNG file begins.
constexpr std::size_t headSize = 8 + 8 + 13 + 4;

std::uint32_t bigEndian(const unsigned char* bytes) {
  return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 | bytes[3];
}

bool depthGoesWith(int colourType, int depth) {
  if (depth != 1 && depth != 2 && depth != 4 && depth != 8 && depth != 16) return false;
  switch (colourType) {
    case PNG_COLOR_TYPE_GRAY:
      return true;
    case PNG_COLOR_TYPE_PALETTE:
      return depth <= 8;
    case PNG_COLOR_TYPE_RGB:
    case PNG_COLOR_TYPE_GRAY_ALPHA:
    case PNG_COLOR_TYPE_RGB_ALPHA:
      return depth >= 8;
    default:
      return false;
  }
}

/// Refuses, from the header alone, a file that is not a PNG or a picture that no texture may hold.
void checkHead(const std::array<unsigned char, headSize>& head, std::size_t length) {
  const std::string_view start(reinterpret_cast<const char*>(head.data()), length);
  if (length == 0) throw std::runtime_error("the file is empty, not a PNG");
  if (isIosPng(start)) throw std::runtime_error("an iOS-optimised PNG, not a standard one: save it as a standard PNG");
  if (!start.starts_with(signature)) {
    const std::optional<FileForm> form = foreignFormOf(start);
    if (!form) throw std::runtime_error("not a PNG");
    throw std::runtime_error(std::string(form->name) + ", not a PNG" + (form->isPicture ? ": save it as a PNG" : ""));
  }
  if (length < headSize) throw std::runtime_error("the image is truncated");
  if (bigEndian(&head[8]) != 13 || std::memcmp(&head[12], "IHDR", 4) != 0) throw std::runtime_error("the image has no header");

  const std::uint32_t width = bigEndian(&head[16]);
  const std::uint32_t height = bigEndian(&head[20]);
  const std::string size = std::to_string(width) + "x" + std::to_string(height) + " pixels";
  if (width == 0 || height == 0) throw std::runtime_error("the image is empty: " + size);
  if (width > Image::maxTextureSide || height > Image::maxTextureSide) {
    throw std::runtime_error("the image is too large: " + size + ", past " + std::to_string(Image::maxTextureSide) + " a side");
  }
  const int depth = head[24];
  const int colourType = head[25];
  if (!depthGoesWith(colourType, depth)) {
    throw std::runtime_error("the image's header is damaged: bit depth " + std::to_string(depth) + " with colour type " +
                             std::to_string(colourType));
  }
  if (head[26] != 0 || head[27] != 0 || head[28] > 1) {
    throw std::runtime_error("the image's header is damaged: an unknown compression, filter or interlace method");
  }
}

/// Why reading stopped, where the cause is the file's or the stream's rather than the decoder's. It is written where a
/// longjmp may follow, so it holds nothing that needs destroying.
struct Fault {
  bool outOfMemory = false;
  std::array<char, 160> cause{};

  explicit operator bool() const { return outOfMemory || cause[0] != '\0'; }
  void set(std::string_view text, std::string_view more = {}) {
    const std::size_t first = std::min(text.size(), cause.size() - 1);
    std::copy_n(text.data(), first, cause.data());
    const std::size_t second = std::min(more.size(), cause.size() - 1 - first);
    std::copy_n(more.data(), second, cause.data() + first);
    cause[first + second] = '\0';
  }
};

/// Reads as much of `length` as there is, and says how much that was. Whatever the stream throws stays here: a stream asked
/// to throw at its end has only come to its end, anything else is noted in `fault`.
std::size_t readFrom(std::istream& stream, char* data, std::size_t length, Fault& fault) {
  try {
    stream.read(data, static_cast<std::streamsize>(length));
  } catch (const std::bad_alloc&) {
    fault.outOfMemory = true;
  } catch (const std::ios_base::failure&) {  // what the stream throws for its own state, which is looked at below
  } catch (const std::exception& error) {
    fault.set("the file cannot be read: ", error.what());
  } catch (...) {
    fault.set("the file cannot be read");
  }
  if (!fault && stream.bad()) fault.set("the file cannot be read");
  return fault ? 0 : static_cast<std::size_t>(stream.gcount());
}

[[noreturn]] void throwFault(const Fault& fault) {
  if (fault.outOfMemory) throw std::bad_alloc();
  throw std::runtime_error(fault.cause.data());
}

/// How much of the file the decoder may still read once it has every row: what is left of the compressed stream's end and
/// its check sum, and the chunk boundaries between. A file that needs more has data that the picture does not.
constexpr std::size_t streamEndAllowance = 256;
/// How much compressed data the decoder takes at a time, and so about how much it may decompress past the picture before
/// it reads again: a kilobyte can hold a megabyte of zeros.
constexpr std::size_t compressedReadSize = 1024;

/// What the decoder's callbacks share with the code that drives it. A failure leaves the decoder by longjmp, past whatever
/// stands between, so this holds nothing that needs destroying.
struct Source {
  std::istream* stream = nullptr;
  /// What was read before the decoder started, handed to it first.
  const unsigned char* head = nullptr;
  std::size_t headLeft = 0;
  std::uint32_t height = 0;
  /// Set while the decoder reads the rows, and what it has read since it had the last of them.
  bool readingRows = false;
  std::size_t readPastRows = 0;
  /// Set where the cause is the file's, the stream's or the memory's, not the decoder's.
  Fault fault;
  std::array<char, 128> decoderFault{};
};

Source& sourceOf(png_structp png) { return *static_cast<Source*>(png_get_io_ptr(png)); }

[[noreturn]] void stopDecoding(png_structp png, png_const_charp message) {
  auto& source = *static_cast<Source*>(png_get_error_ptr(png));
  std::strncpy(source.decoderFault.data(), message, source.decoderFault.size() - 1);
  png_longjmp(png, 1);
}

/// What the decoder still only warns of leaves the pixels whole.
void ignoreWarning(png_structp /*png*/, png_const_charp /*message*/) {}

png_voidp allocate(png_structp png, png_alloc_size_t size) {
  png_voidp block = std::malloc(size);
  if (!block) static_cast<Source*>(png_get_mem_ptr(png))->fault.outOfMemory = true;
  return block;
}

void release(png_structp /*png*/, png_voidp block) { std::free(block); }

/// Whether the decoder has every row: an interlaced picture's seven passes are then behind it.
bool hasAllRows(png_structp png, const Source& source) {
  return png_get_current_pass_number(png) >= 7 || png_get_current_row_number(png) >= source.height;
}

void readBytes(png_structp png, png_bytep data, std::size_t length) {
  Source& source = sourceOf(png);
  if (source.readingRows && hasAllRows(png, source)) {
    source.readPastRows += length;
    if (source.readPastRows > streamEndAllowance) {
      source.fault.set("the image is damaged: its compressed pixels go on past the picture");
      png_error(png, "past the picture");
    }
  }

  const std::size_t fromHead = std::min(length, source.headLeft);
  std::memcpy(data, source.head, fromHead);
  source.head += fromHead;
  source.headLeft -= fromHead;
  if (fromHead == length) return;

  const std::size_t wanted = length - fromHead;
  if (readFrom(*source.stream, reinterpret_cast<char*>(data + fromHead), wanted, source.fault) != wanted) {
    if (!source.fault) source.fault.set("the image is truncated");
    png_error(png, "cannot read");
  }
}

[[noreturn]] void fail(const Source& source) {
  if (source.fault) throwFault(source.fault);
  throw std::runtime_error(std::string("the image is damaged: ") + source.decoderFault.data());
}

/// Runs `step` under the decoder's failure handler: false if the decoder stopped in it. `step` may hold nothing that needs
/// destroying.
template <class Step>
bool guarded(png_structp png, const Step& step) {
  if (setjmp(png_jmpbuf(png)) != 0) return false;
  step();
  return true;
}

class Decoder {
 public:
  explicit Decoder(Source& source)
      : png_(png_create_read_struct_2(PNG_LIBPNG_VER_STRING, &source, stopDecoding, ignoreWarning, &source, allocate, release)),
        info_(png_ ? png_create_info_struct(png_) : nullptr) {
    if (!info_) {
      png_destroy_read_struct(&png_, nullptr, nullptr);
      if (source.fault.outOfMemory) throw std::bad_alloc();
      throw std::runtime_error("cannot start the PNG decoder");
    }
    png_set_read_fn(png_, &source, readBytes);
  }
  Decoder(const Decoder&) = delete;
  Decoder& operator=(const Decoder&) = delete;
  ~Decoder() { png_destroy_read_struct(&png_, &info_, nullptr); }

  png_structp png() const { return png_; }
  png_infop info() const { return info_; }

 private:
  png_structp png_;
  png_infop info_;
};

void setUp(png_structp png) {
  png_set_user_limits(png, Image::maxTextureSide, Image::maxTextureSide);
  // Text, colour profiles and the like are not needed for the pixels, and some are compressed: skipped, they cost nothing.
  png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
  // A file that holds more or other pixels than its header says, or a chunk that is not as it was written, is damaged.
  png_set_benign_errors(png, 0);
  png_set_crc_action(png, PNG_CRC_DEFAULT, PNG_CRC_ERROR_QUIT);
  png_set_compression_buffer_size(png, compressedReadSize);
}

/// Asks for 8-bit samples, 16-bit ones rounded to the nearest, in Image::format's byte order, but of a palette image for its indices, a
/// byte each, which `colourIndices` turns into colours: the decoder would let an index past the palette pass unnoticed.
void askForPixels(png_structp png, png_infop info) {
  const int colourType = png_get_color_type(png, info);
  if (colourType == PNG_COLOR_TYPE_PALETTE) {
    png_set_packing(png);
  } else {
    const bool keyed = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    if (colourType == PNG_COLOR_TYPE_GRAY) png_set_expand_gray_1_2_4_to_8(png);
    if (keyed) png_set_tRNS_to_alpha(png);
    png_set_scale_16(png);
    if ((colourType & PNG_COLOR_MASK_COLOR) == 0) png_set_gray_to_rgb(png);
    const bool hasAlpha = (colourType & PNG_COLOR_MASK_ALPHA) != 0 || keyed;
    if constexpr (SDL_BYTEORDER == SDL_LIL_ENDIAN) {
      png_set_bgr(png);
      if (!hasAlpha) png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    } else {
      if (hasAlpha)
        png_set_swap_alpha(png);
      else
        png_set_filler(png, 0xFF, PNG_FILLER_BEFORE);
    }
  }
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
}

/// Replaces each row's leading indices, one byte a pixel, with their colours.
void colourIndices(png_structp png, png_infop info, SDL_Surface& surface) {
  png_colorp palette = nullptr;
  int colours = 0;
  png_get_PLTE(png, info, &palette, &colours);
  png_bytep alphas = nullptr;
  int alphaCount = 0;
  png_get_tRNS(png, info, &alphas, &alphaCount, nullptr);
  std::array<std::uint32_t, 256> argb{};
  for (int index = 0; index < colours; ++index) {
    const std::uint32_t alpha = index < alphaCount ? alphas[index] : 0xFF;
    argb[index] = alpha << 24 | std::uint32_t{palette[index].red} << 16 | std::uint32_t{palette[index].green} << 8 | palette[index].blue;
  }
  for (int y = 0; y < surface.h; ++y) {
    auto* const pixels = static_cast<std::uint32_t*>(surface.pixels) + std::ptrdiff_t{y} * surface.w;
    const auto* const indices = reinterpret_cast<const unsigned char*>(pixels);
    // From the end, so that each index is read before its pixel covers it.
    for (int x = surface.w - 1; x >= 0; --x) {
      const unsigned char index = indices[x];
      if (index >= colours) {
        throw std::runtime_error("the image is damaged: a pixel's colour " + std::to_string(index) + " lies past the palette of " +
                                 std::to_string(colours));
      }
      pixels[x] = argb[index];
    }
  }
}

SurfaceHandle decode(std::istream& file) {
  std::array<unsigned char, headSize> head{};
  Fault fault;
  const std::size_t length = readFrom(file, reinterpret_cast<char*>(head.data()), head.size(), fault);
  if (fault) throwFault(fault);
  checkHead(head, length);

  Source source{.stream = &file, .head = head.data(), .headLeft = head.size(), .height = bigEndian(&head[20])};
  const Decoder decoder(source);
  png_structp png = decoder.png();
  png_infop info = decoder.info();
  if (!guarded(png, [&] {
        setUp(png);
        png_read_info(png, info);
        askForPixels(png, info);
      })) {
    fail(source);
  }

  const auto width = static_cast<int>(png_get_image_width(png, info));
  const auto height = static_cast<int>(png_get_image_height(png, info));
  const bool indexed = png_get_color_type(png, info) == PNG_COLOR_TYPE_PALETTE;
  if (png_get_rowbytes(png, info) != std::size_t{indexed ? 1U : 4U} * static_cast<std::size_t>(width)) {
    throw std::runtime_error("cannot convert the image");
  }
  // The size is known to be one that a texture may have: only memory can be lacking.
  SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, Image::format));
  if (!surface) throw std::bad_alloc();
  std::vector<png_bytep> rows(static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y)
    rows[static_cast<std::size_t>(y)] = static_cast<png_bytep>(surface->pixels) + std::ptrdiff_t{y} * surface->pitch;

  if (!guarded(png, [&] {
        source.readingRows = true;
        png_read_image(png, rows.data());
        source.readingRows = false;
        png_read_end(png, nullptr);
      })) {
    fail(source);
  }
  if (indexed) colourIndices(png, info, *surface);
  return surface;
}

/// The row of pixels at `y`, counted from the top; one that the surface does not have is refused.
std::span<std::uint32_t> rowOf(const SDL_Surface& surface, int y) {
  if (y < 0 || y >= surface.h) {
    throw std::out_of_range("the row " + std::to_string(y) + " is not in the image of " + std::to_string(surface.w) + 'x' +
                            std::to_string(surface.h));
  }
  return {static_cast<std::uint32_t*>(surface.pixels) + std::ptrdiff_t{y} * surface.w, static_cast<std::size_t>(surface.w)};
}

/// Pixels that are each `pixel`, set once.
std::unique_ptr<std::uint32_t[]> filled(int width, int height, std::uint32_t pixel) {
  // Its rows' length in bytes is an int.
  if (width > std::numeric_limits<int>::max() / 4)
    throw std::runtime_error("cannot make an image " + std::to_string(width) + " pixels wide");
  const std::size_t count = width > 0 && height > 0 ? static_cast<std::size_t>(width) * static_cast<std::size_t>(height) : 0;
  auto pixels = std::make_unique_for_overwrite<std::uint32_t[]>(count);
  // A few, then what is set copied after itself, many bytes at a time.
  std::size_t set = std::min<std::size_t>(count, 16);
  std::fill_n(pixels.get(), set, pixel);
  for (; set < count; set *= 2) std::memcpy(pixels.get() + set, pixels.get(), std::min(set, count - set) * sizeof(std::uint32_t));
  return pixels;
}

}  // namespace

Image::Image(int width, int height, std::uint32_t pixel)
    : pixels_(filled(width, height, pixel)),
      surface_(orThrow(SDL_CreateRGBSurfaceWithFormatFrom(pixels_.get(), width, height, 32, width * 4, format), "cannot make an image")) {}

Image::Image(std::istream& png) : surface_(decode(png)) {}

std::span<std::uint32_t> Image::row(int y) { return rowOf(*surface_, y); }

std::span<const std::uint32_t> Image::row(int y) const { return rowOf(*surface_, y); }

engine::SpriteFrame wholeFrame(std::shared_ptr<const Image> image) {
  const engine::Size size{static_cast<float>(image->width()), static_cast<float>(image->height())};
  return {.texture = std::move(image), .size = size, .kept = engine::Rect::of(size)};
}

engine::Rect textureArea(const engine::SpriteFrame& frame) {
  engine::Rect area{frame.origin.x, frame.origin.y, frame.kept.width, frame.kept.height};
  if (frame.rotated) std::swap(area.width, area.height);
  return area;
}

}  // namespace sdl
