/*
 * Builds PNG files in memory, whole, cut short, damaged or too large, and checks the pixels or the
 * one-line error that comes back. Samples go through `scanLines`, which lays them out as the
 * header asks, then through `stored`, which wraps them as a zlib stream, and `pngFile` puts that
 * between the chunks. Each step can be given something broken instead, while the lengths and check
 * sums around it stay right. The results are read from string streams, from files in an
 * `ArtFolder`, or from a stream whose buffer fails partway. Where errors are tested,
 * `standardErrorOf` often wraps the reading, so that stray output fails the test too.
 */
#include "platform/sdl/image.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <limits>
#include <sstream>
#include <streambuf>
#include <string>

#include "platform/sdl/art_files.h"
#include "platform/sdl/errors.h"
#include "platform/sdl/platform.h"
#include "support/art_folder.h"

namespace test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// PNG files are written here byte by byte, so that any part of one can be damaged.

std::string bigEndian(std::uint32_t value) {
  // The braces make a string of exactly four characters, so zero bytes are kept: 3 becomes 00 00
  // 00 03.
  return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8), static_cast<char>(value)};
}

// The CRC-32 that PNG puts at the end of each chunk, taken bit by bit from the lowest, without a
// table.
std::uint32_t crcOf(std::string_view bytes) {
  std::uint32_t crc = 0xFFFFFFFF;
  for (const unsigned char byte : bytes) {
    crc ^= byte;
    // `0U - (crc & 1U)` is all ones if the lowest bit is set and zero if not, so the polynomial is
    // mixed in just for a set bit. The shift binds tighter than `^`, so it is done first.
    for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (0xEDB88320U & (0U - (crc & 1U)));
  }
  return ~crc;
}

// The length counts the data alone, while the CRC covers the type and the data. A chunk is
// therefore 12 bytes longer than its data: IEND takes 12, and IHDR with its 13 bytes takes 25. The
// offsets in the tests below rest on these sums.
std::string chunk(std::string_view type, std::string_view data) {
  const std::string typed = std::string(type).append(data);
  return bigEndian(static_cast<std::uint32_t>(data.size())) + typed + bigEndian(crcOf(typed));
}

// The defaults describe a picture of 3x2 pixels in 8-bit RGBA. Values that PNG forbids are let
// through as they are, since tests of damaged headers need them under a right CRC.
struct Header {
  std::uint32_t width = 3;
  std::uint32_t height = 2;
  int depth = 8;
  int colourType = 6;
  int interlace = 0;

  std::string data() const {
    // The two zero bytes are the compression and filter methods, for which PNG defines no other
    // value. With them the data is 13 bytes.
    return bigEndian(width) + bigEndian(height) + static_cast<char>(depth) + static_cast<char>(colourType) + std::string(2, '\0') +
           static_cast<char>(interlace);
  }
  // Colour types 1 and 5 do not exist and have no channels here, so `scanLines` would give them
  // nothing but filter bytes. The type must be from 0 to 6, as it is used as an index unchecked.
  std::uint32_t channels() const {
    constexpr std::uint32_t byColourType[] = {1, 0, 3, 1, 2, 0, 4};
    return byColourType[colourType];
  }
};

/// `samples`, row after row, as the scan lines of the header's form, each unfiltered.
std::string scanLines(const Header& header, const std::vector<unsigned>& samples) {
  // `x` and `y` are the first pixel that a pass holds, `dx` and `dy` the steps to the next one
  // across and down.
  struct Pass {
    std::uint32_t x, y, dx, dy;
  };
  // The seven passes of PNG's interlacing, in the order in which they are sent. A picture that is
  // not interlaced is one pass over every pixel.
  const std::vector<Pass> passes = header.interlace != 0 ? std::vector<Pass>{{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                                                             {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}}
                                                         : std::vector<Pass>{{0, 0, 1, 1}};
  std::string lines;
  for (const Pass& pass : passes) {
    // A pass without columns must send nothing, not even the filter bytes of its rows. At a width
    // of 3, the second pass, which starts at column 4, is left out. A pass without rows needs no
    // such check, since the loop over `y` does not run.
    if (pass.x >= header.width) continue;
    for (std::uint32_t y = pass.y; y < header.height; y += pass.dy) {
      // Each line starts with its filter byte, and 0 means unfiltered.
      std::string line(1, '\0');
      int bits = 0;
      for (std::uint32_t x = pass.x; x < header.width; x += pass.dx) {
        for (std::uint32_t channel = 0; channel < header.channels(); ++channel) {
          const unsigned sample = samples.at((y * header.width + x) * header.channels() + channel);
          // A 16-bit sample is sent high byte first. The next condition holds for it as well and
          // adds the low byte.
          if (header.depth == 16) line += static_cast<char>(sample >> 8);
          if (header.depth >= 8) {
            line += static_cast<char>(sample);
            continue;
          }
          if (bits % 8 == 0) line += '\0';
          // Samples under 8 bits are packed from the high end of the byte. At a depth of 2, the
          // samples 0, 1, 2, 3 are shifted by 6, 4, 2 and 0 and give 0x1B. A sample must fit its
          // depth, or it would spill into its neighbour. As `bits` starts anew with each line, a
          // line begins on a byte of its own.
          line.back() = static_cast<char>(line.back() | sample << (8 - header.depth - bits % 8));
          bits += header.depth;
        }
      }
      lines += line;
    }
  }
  return lines;
}

/// A zlib stream that holds `data` as it is, uncompressed.
std::string stored(std::string_view data) {
  // `a` and `b` are the two halves of the Adler-32 check sum that ends a zlib stream. It covers
  // the data before compression, and for no data it is 1.
  std::uint32_t a = 1;
  std::uint32_t b = 0;
  for (const unsigned char byte : data) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  std::string stream = "\x78\x01";
  // The body runs at least once, so that empty data still gets a last block, which the format
  // needs.
  do {
    // A stored block has a 16-bit length, so it holds at most 65,535 bytes, and longer data is
    // split over several.
    const std::string_view block = data.substr(0, 0xFFFF);
    data.remove_prefix(block.size());
    // The flag marks the last block. It is right because the block was taken off `data` first:
    // nothing left means that this one is the last.
    stream += static_cast<char>(data.empty() ? 1 : 0);
    // The length and its complement, each low byte first: a block of 5 bytes gives 05 00 FA FF. A
    // decoder compares the two, which is what the test of damaged compression relies on.
    for (const auto half : {block.size(), ~block.size()}) stream.append({static_cast<char>(half), static_cast<char>(half >> 8)});
    stream += block;
  } while (!data.empty());
  return stream + bigEndian(b << 16 | a);
}

constexpr std::string_view signature{"\x89PNG\r\n\x1A\n", 8};

// `lines` is taken as raw bytes, so that it may disagree with the header. `chunksBefore` stands
// between IHDR and IDAT, where a palette and its transparency have to be, the palette first.
std::string pngFile(const Header& header, std::string_view chunksBefore, std::string_view lines) {
  return std::string(signature) + chunk("IHDR", header.data()) + std::string(chunksBefore) + chunk("IDAT", stored(lines)) +
         chunk("IEND", "");
}

std::string pngFile(const Header& header, const std::vector<unsigned>& samples) { return pngFile(header, "", scanLines(header, samples)); }

std::vector<std::uint32_t> pixelsOf(const sdl::Image& image) {
  std::vector<std::uint32_t> pixels;
  for (int y = 0; y < image.height(); ++y) pixels.insert(pixels.end(), image.row(y).begin(), image.row(y).end());
  return pixels;
}

/// What the process writes to its standard error, by any means, while `action` runs.
std::string standardErrorOf(const auto& action) {
  // The descriptor itself is redirected, not just a C++ stream, so that what a C library prints is
  // caught as well.
  std::FILE* const capture = std::tmpfile();
  const int saved = dup(STDERR_FILENO);
  // Flushed before the switch, so that earlier output goes where it belongs, and again after
  // `action`, so that its output reaches the capture before the descriptor is put back.
  std::fflush(stderr);
  dup2(fileno(capture), STDERR_FILENO);
  try {
    // An exception is stopped here and becomes a test failure, since leaving early would keep
    // standard error redirected for the tests that follow.
    action();
  } catch (...) {
    ADD_FAILURE() << "threw";
  }
  std::fflush(stderr);
  dup2(saved, STDERR_FILENO);
  close(saved);
  // A duplicated descriptor shares its file position with the first, so the position of `capture`
  // is the number of bytes written through standard error. The file has to be rewound before it
  // can be read.
  std::string text(static_cast<std::size_t>(std::ftell(capture)), '\0');
  std::rewind(capture);
  text.resize(std::fread(text.data(), 1, text.size(), capture));
  std::fclose(capture);
  return text;
}

// Three colours of three bytes: 0x010203, 0x040506 and 0x070809. Index 3 is the first one past the
// end.
const std::string palette = "\x01\x02\x03\x04\x05\x06\x07\x08\x09";

// Of sizes that are and are not powers of two, one pixel wide or high, or none.
TEST(Image, AMadeImageHoldsItsPixelEverywhere) {
  const std::pair<int, int> sizes[] = {{1, 1}, {16, 1}, {17, 1}, {1, 33}, {5, 7}, {512, 128}, {0, 4}, {3, 0}};
  for (const auto& [width, height] : sizes) {
    for (const std::uint32_t pixel : {0x00FFFFFFU, 0x80123456U}) {
      const sdl::Image image(width, height, pixel);
      ASSERT_EQ(image.width(), width);
      ASSERT_EQ(image.height(), height);
      for (int y = 0; y < height; ++y) EXPECT_THAT(image.row(y), testing::Each(pixel)) << width << 'x' << height << " row " << y;
    }
    sdl::Image transparent(width, height);
    for (int y = 0; y < height; ++y) EXPECT_THAT(transparent.row(y), testing::Each(0U)) << width << 'x' << height;
    // A row that it does not have is refused, whichever way it is asked for.
    const sdl::Image& shown = transparent;
    // For an image of 5x7 these are rows -1, 7 and the lowest `int`. For one without height, row 0
    // is already refused.
    for (const int y : {-1, height, std::numeric_limits<int>::min()}) {
      const std::string message =
          "the row " + std::to_string(y) + " is not in the image of " + std::to_string(width) + 'x' + std::to_string(height);
      // `row` is called through a const reference and through the image itself, so that both ways
      // to it are checked.
      for (const bool reading : {false, true}) {
        try {
          (void)(reading ? shown.row(y).size() : transparent.row(y).size());
          ADD_FAILURE() << "row " << y << " of " << width << 'x' << height;
        } catch (const std::out_of_range& error) {
          EXPECT_EQ(error.what(), message);
        }
      }
    }
  }
  // A negative side and one of 2^30 must be refused by the constructor itself.
  for (const auto& [width, height] : {std::pair{-1, 3}, std::pair{3, -1}, std::pair{1 << 30, 1}})
    EXPECT_THROW(sdl::Image(width, height), std::runtime_error) << width << 'x' << height;
}

// A pixel is expected as 0xAARRGGBB, with the colours not multiplied by the alpha: RGBA 1, 2, 3, 4
// is 0x04010203. Greys under 8 bits are spread over the full range, so that 1 of 3 becomes 0x55.
TEST(Image, DecodesEveryFormOfPngToEightBitArgb) {
  struct Case {
    std::string form;
    Header header;
    std::string chunksBefore;
    std::vector<unsigned> samples;
    std::vector<std::uint32_t> pixels;
  };
  const auto row = [](int colourType, int depth, std::size_t width) {
    return Header{.width = static_cast<std::uint32_t>(width), .height = 1, .depth = depth, .colourType = colourType};
  };
  // PNG gives the transparent grey as 16 bits at every depth, so the upper two of the four bytes
  // are dropped: 0x1234 is sent as 12 34. At 16 bits the whole sample has to match it: 0x12FF
  // stays opaque, though its high byte is the same.
  const auto grey16 = [](std::uint16_t key) { return chunk("tRNS", bigEndian(key).substr(2)); };
  std::vector<Case> cases = {
      {"grey, 1 bit", row(0, 1, 4), "", {0, 1, 1, 0}, {0xFF000000, 0xFFFFFFFF, 0xFFFFFFFF, 0xFF000000}},
      {"grey, 2 bits", row(0, 2, 4), "", {0, 1, 2, 3}, {0xFF000000, 0xFF555555, 0xFFAAAAAA, 0xFFFFFFFF}},
      {"grey, 4 bits", row(0, 4, 3), "", {0, 5, 15}, {0xFF000000, 0xFF555555, 0xFFFFFFFF}},
      {"grey, 8 bits, one grey transparent", row(0, 8, 2), grey16(0x40), {0x40, 0x41}, {0x00404040, 0xFF414141}},
      {"grey, 16 bits, one grey transparent",
       row(0, 16, 3),
       grey16(0x1234),
       {0x1234, 0x12FF, 0xFFFF},
       {0x00121212, 0xFF131313, 0xFFFFFFFF}},
      {"grey and alpha, 8 bits", row(4, 8, 2), "", {0x10, 0x80, 0xFF, 0}, {0x80101010, 0x00FFFFFF}},
      // Rounded to the nearest, up and down: cut to their high bytes, they would be 0x10 and 0xF0.
      {"grey and alpha, 16 bits", row(4, 16, 1), "", {0x10FF, 0xF000}, {0xEF111111}},
      {"RGB, 8 bits", row(2, 8, 2), "", {1, 2, 3, 250, 251, 252}, {0xFF010203, 0xFFFAFBFC}},
      {"RGB, 8 bits, one colour transparent",
       row(2, 8, 2),
       chunk("tRNS", std::string("\0\1\0\2\0\3", 6)),
       {1, 2, 3, 1, 2, 4},
       {0x00010203, 0xFF010204}},
      {"RGB, 16 bits, one colour transparent",
       row(2, 16, 2),
       chunk("tRNS", "\1\xFF\2\xFF\3\xFF"),
       {0x01FF, 0x02FF, 0x03FF, 0x0100, 0x0200, 0x0300},
       {0x00020304, 0xFF010203}},
      {"RGBA, 8 bits", row(6, 8, 1), "", {1, 2, 3, 4}, {0x04010203}},
      {"RGBA, 16 bits", row(6, 16, 1), "", {0x01FF, 0x0280, 0x0380, 0x047F}, {0x04020203}},
      {"palette, 1 bit", row(3, 1, 2), chunk("PLTE", palette), {1, 0}, {0xFF040506, 0xFF010203}},
      {"palette, 2 bits, with alpha",
       row(3, 2, 3),
       chunk("PLTE", palette) + chunk("tRNS", std::string("\0\x80", 2)),
       {0, 1, 2},
       {0x00010203, 0x80040506, 0xFF070809}},
      {"palette, 4 bits", row(3, 4, 2), chunk("PLTE", palette), {2, 0}, {0xFF070809, 0xFF010203}},
      {"palette, 8 bits, with alpha",
       row(3, 8, 3),
       chunk("PLTE", palette) + chunk("tRNS", std::string("\0\x80", 2)),
       {2, 1, 0},
       {0xFF070809, 0x80040506, 0x00010203}},
      {"as wide as a texture may be", row(0, 1, sdl::Image::maxTextureSide), "", std::vector<unsigned>(sdl::Image::maxTextureSide, 1),
       std::vector<std::uint32_t>(sdl::Image::maxTextureSide, 0xFFFFFFFF)},
  };
  // Interlaced pictures are sent in seven passes; each pixel must land in its place.
  for (const int interlace : {0, 1}) {
    // With 9 columns and 10 rows, each of the seven passes has pixels to carry, as the latest
    // start at column 4 or row 4.
    Case& rgba = cases.emplace_back(Case{.form = "RGBA, interlaced " + std::to_string(interlace), .header = {9, 10, 8, 6, interlace}});
    Case& indexed = cases.emplace_back(Case{.form = "palette, interlaced " + std::to_string(interlace),
                                            .header = {9, 10, 4, 3, interlace},
                                            .chunksBefore = chunk("PLTE", palette)});
    for (unsigned y = 0; y < 10; ++y) {
      for (unsigned x = 0; x < 9; ++x) {
        // Red is `y * 9 + x`, which differs for every pixel, so one that lands in a wrong place is
        // noticed. No sample passes 255: red ends at 89, green at 160 and blue at 180.
        rgba.samples.insert(rgba.samples.end(), {y * 9 + x, x * 20, y * 20, 255 - x - y});
        // For x = 2 and y = 1 the samples are 11, 40, 20 and 252, and the pixel is 0xFC0B2814.
        rgba.pixels.push_back((255 - x - y) << 24 | (y * 9 + x) << 16 | x * 20 << 8 | y * 20);
        indexed.samples.push_back((x + y) % 3);
        // Neighbouring palette colours differ by 0x030303, so index 2 gives 0xFF070809.
        indexed.pixels.push_back(0xFF010203 + 0x030303 * ((x + y) % 3));
      }
    }
  }

  for (const Case& form : cases) {
    SCOPED_TRACE(form.form);
    std::istringstream file(pngFile(form.header, form.chunksBefore, scanLines(form.header, form.samples)));
    const sdl::Image image(file);
    EXPECT_EQ(image.width(), static_cast<int>(form.header.width));
    EXPECT_EQ(image.height(), static_cast<int>(form.header.height));
    EXPECT_EQ(pixelsOf(image), form.pixels);
  }
}

// Each file must be refused with a `std::runtime_error` that starts with its quoted path and
// contains the expected cause. Any other exception is reported by `standardErrorOf`.
TEST(Image, AnythingButAWholePngWithinTheLimitIsOneLineAndNothingOnStandardError) {
  const Header good;
  const std::vector<unsigned> samples(std::size_t{good.width} * good.height * good.channels(), 0x80);
  const std::string lines = scanLines(good, samples);
  const std::string png = pngFile(good, samples);
  // The signature's 8 bytes and IHDR's 25 put IDAT at 33. IEND, without data, is the last 12
  // bytes, so the byte before it is the last of IDAT's CRC.
  const std::size_t idatAt = signature.size() + 25;
  const std::size_t iendAt = png.size() - 12;
  // The pixels stay those of the 3x2 picture while the header claims something else, under a right
  // CRC. A width of 4 thus asks for 17 bytes a line where 13 were written.
  const auto withHeader = [&](Header header) { return pngFile(header, "", lines); };
  const auto withChunk = [&](std::string_view more) { return pngFile(good, more, lines); };
  const auto withPixels = [&](std::string_view zlib) {
    return std::string(signature) + chunk("IHDR", good.data()) + chunk("IDAT", zlib) + chunk("IEND", "");
  };
  const Header interlaced{.interlace = 1};
  // Flips one bit and leaves the length as it was. Byte 29 of the file is the first of IHDR's CRC,
  // and byte 3 of the zlib stream is the low byte of the block's length, which then no longer fits
  // its complement.
  const auto damaged = [](std::string file, std::size_t at) { return file.replace(at, 1, 1, static_cast<char>(file[at] ^ 0x20)); };

  std::string bmp = "BM" + std::string(52, '\0');
  // The size of the second BMP header, which follows the 14 bytes of the first. Width and height
  // are at 18 and 22, low byte first, so 30 75 is 0x7530.
  bmp[14] = 40;
  for (const std::size_t at : {18, 22}) bmp.replace(at, 4, "\x30\x75\0\0", 4);  // 30000 a side

  const struct {
    std::string what;
    std::string contents;
    std::string cause;
  } cases[] = {
      {"empty", "", "the file is empty, not a PNG"},
      {"text", "plain text", "not a PNG"},
      {"SVG", R"(<svg xmlns="http://www.w3.org/2000/svg" width="23171" height="23171"><rect width="23171" height="23171"/></svg>)",
       "not a PNG"},
      {"BMP of 30000x30000", bmp, "a BMP image, not a PNG: save it as a PNG"},
      {"JPEG", "\xFF\xD8\xFF\xE0\0\x10JFIF\0", "a JPEG image, not a PNG: save it as a PNG"},
      {"GIF", "GIF89a\x30\x75\x30\x75", "a GIF image, not a PNG: save it as a PNG"},
      {"WebP", std::string("RIFF\x1A\0\0\0WEBPVP8 ", 16), "a WebP image, not a PNG: save it as a PNG"},
      {"binary property list", "bplist00\xD1\x01\x02", "a binary property list, not a PNG"},
      {"iOS-optimised", std::string(signature) + chunk("CgBI", std::string("\x50\0\x20\x06", 4)) + png.substr(signature.size()),
       "an iOS-optimised PNG, not a standard one: save it as a standard PNG"},
      {"the signature cut short", png.substr(0, 5), "not a PNG"},
      {"the signature alone", png.substr(0, 8), "truncated"},
      {"the header cut short", png.substr(0, 30), "truncated"},
      {"no header first", std::string(signature) + chunk("IDAT", stored(lines)) + chunk("IEND", ""), "no header"},
      {"no width", withHeader({.width = 0}), "empty: 0x2 pixels"},
      {"no height", withHeader({.height = 0}), "empty: 3x0 pixels"},
      {"too wide", withHeader({.width = 30000}), "too large: 30000x2 pixels, past 4096 a side"},
      {"too high", withHeader({.height = sdl::Image::maxTextureSide + 1}), "too large"},
      {"wider than any texture can be", withHeader({.width = 0xFFFFFFFF}), "too large"},
      {"a bit depth that does not exist", withHeader({.depth = 3}), "header is damaged: bit depth 3 with colour type 6"},
      {"a colour type that does not exist", withHeader({.colourType = 5}), "header is damaged"},
      {"16-bit palette", withHeader({.depth = 16, .colourType = 3}), "header is damaged"},
      {"no such interlace", withHeader({.interlace = 2}), "header is damaged"},
      {"the header's CRC", damaged(png, 29), "damaged: IHDR: CRC error"},
      {"the pixels' CRC", damaged(png, iendAt - 1), "damaged: IDAT: CRC error"},
      {"a bad filter", pngFile(good, "", std::string(lines).replace(0, 1, "\5")), "damaged: bad adaptive filter value"},
      {"cut in the pixels", png.substr(0, idatAt + 20), "truncated"},
      {"cut before the end", png.substr(0, iendAt), "truncated"},
      {"cut in the end", png.substr(0, png.size() - 1), "truncated"},
      {"more rows than there are", withHeader({.height = 3}), "damaged"},
      {"wider than the rows", withHeader({.width = 4}), "damaged"},
      {"fewer rows than there are", withHeader({.height = 1}), "damaged"},
      {"narrower than the rows", withHeader({.width = 2}), "damaged"},
      {"the pixels' check sum", withPixels(damaged(stored(lines), stored(lines).size() - 1)), "damaged: IDAT: incorrect data check"},
      {"the pixels' compression", withPixels(damaged(stored(lines), 3)), "damaged"},
      {"a colour past the palette",
       pngFile({.width = 2, .height = 1, .depth = 8, .colourType = 3}, chunk("PLTE", palette), std::string("\0\1\3", 3)), "damaged"},
      {"an unknown chunk that is needed", withChunk(chunk("ABCD", "")), "damaged: ABCD: unhandled critical chunk"},
      {"the CRC of a chunk that is not needed", withChunk(damaged(chunk("tEXt", "a\0b"), 9)), "damaged: tEXt: CRC error"},
      {"a palette image without a palette", withHeader({.depth = 8, .colourType = 3}), "damaged"},
      {"no pixels", std::string(signature) + chunk("IHDR", good.data()) + chunk("IEND", ""), "damaged"},
      // Data that the picture does not need, in its compressed stream or after it.
      {"much past the picture", withPixels(stored(lines + std::string(1 << 16, '\0'))),
       "damaged: its compressed pixels go on past the picture"},
      {"much past an interlaced picture", pngFile(interlaced, "", scanLines(interlaced, samples) + std::string(1 << 16, '\0')),
       "damaged: its compressed pixels go on past the picture"},
      {"a little past the picture", withPixels(stored(lines + std::string(1, '\0'))), "damaged: IDAT: Too much image data"},
      {"past the compressed stream", withPixels(stored(lines) + "more"), "damaged: IDAT: Extra compressed data"},
  };
  const ArtFolder art;
  for (const auto& [what, contents, cause] : cases) {
    SCOPED_TRACE(what);
    const std::string path = art / what;
    // The case's name is also the file's name, so the path in the expected message is different
    // for each case.
    art.write(what, contents);
    const std::string printed = standardErrorOf([&, &expected = cause] {
      try {
        sdl::readImage(path);
        // Reached when the damaged file was accepted, which without this line would pass
        // unnoticed.
        ADD_FAILURE() << "read";
      } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), AllOf(StartsWith(sdl::quote(path) + ": "), HasSubstr(expected)));
      }
    });
    EXPECT_THAT(printed, IsEmpty());
  }
}

TEST(Image, StopsReadingWhereTheDataGoesOnPastThePicture) {
  // Zeros compress a thousandfold: what is read past the picture must stay near what the decoder takes at a time.
  for (const int interlace : {0, 1}) {
    SCOPED_TRACE(interlace);
    const Header header{.width = 40, .height = 30, .interlace = interlace};
    const std::string lines = scanLines(header, std::vector<unsigned>(std::size_t{40} * 30 * 4, 7));
    // `stored` does not compress, so the position in the file shows how much of the pixel data was
    // taken. The MiB of zeros is far more than the margin allowed below.
    std::istringstream file(pngFile(header, "", lines + std::string(std::size_t{1} << 20, '\0')));
    EXPECT_THROW(
        try { const sdl::Image image(file); } catch (const std::runtime_error& error) {
          // The message is compared here and the exception thrown on, so that `EXPECT_THROW` can
          // check its type.
          EXPECT_STREQ(error.what(), "the image is damaged: its compressed pixels go on past the picture");
          throw;
        },
        std::runtime_error);
    // `tellg` gives -1 on a failed stream, which as a `std::size_t` would be the largest number
    // and fail the comparison, so the state is cleared first.
    file.clear();
    EXPECT_LT(static_cast<std::size_t>(file.tellg()), lines.size() + 4096);
  }
}

/// Gives `bytes` as far as `until`, and there ends, or throws `thrown` if there is one.
class FailingBuffer final : public std::streambuf {
 public:
  FailingBuffer(std::string bytes, std::size_t until, std::exception_ptr thrown) : bytes_(std::move(bytes)), thrown_(std::move(thrown)) {
    // The read area points into `bytes_`, which must therefore stay unchanged while the buffer is
    // in use. An `until` past the end is cut to the size.
    setg(bytes_.data(), bytes_.data(), bytes_.data() + std::min(until, bytes_.size()));
  }

 private:
  // Called once the read area is used up, so the reader has had its `until` bytes by then. Each
  // further attempt ends or throws in the same way.
  int_type underflow() override {
    if (!thrown_) return traits_type::eof();
    std::rethrow_exception(thrown_);
  }

  std::string bytes_;
  std::exception_ptr thrown_;
};

TEST(Image, AStreamThatFailsOrThrowsIsOneLineAndNothingUnwindsThroughTheDecoder) {
  const Header header;
  const std::string png = pngFile(header, std::vector<unsigned>(std::size_t{3} * 2 * 4, 9));
  const auto thrown = [](auto exception) { return std::make_exception_ptr(exception); };
  // With this mask the stream itself throws as soon as its end is reached, on top of anything that
  // the buffer throws.
  const auto all = std::ios::badbit | std::ios::failbit | std::ios::eofbit;
  const struct {
    std::string what;
    std::size_t until;
    std::exception_ptr thrown;
    // Decides whether the buffer's exception gets out of the stream. Without `badbit` the stream
    // swallows it and just sets its state, so the message of that case cannot name the cause.
    std::ios::iostate exceptions;
    std::string cause;  ///< Empty where memory runs out.
  } cases[] = {
      {"an empty stream that throws at its end", 0, nullptr, all, "the file is empty, not a PNG"},
      {"a stream that throws at its end in the header", 20, nullptr, all, "the image is truncated"},
      {"a stream that throws at its end in the pixels", png.size() - 20, nullptr, all, "the image is truncated"},
      {"a read error in the header", 10, thrown(std::runtime_error("the disk went away")), std::ios::badbit,
       "the file cannot be read: the disk went away"},
      {"a read error in the pixels", 50, thrown(std::runtime_error("the disk went away")), all,
       "the file cannot be read: the disk went away"},
      {"a read error that the stream keeps", 50, thrown(std::runtime_error("the disk went away")), {}, "the file cannot be read"},
      {"something thrown that is not an exception", 50, thrown(42), std::ios::badbit, "the file cannot be read"},
      {"memory running out in the header", 0, thrown(std::bad_alloc()), std::ios::badbit, ""},
      {"memory running out in the pixels", 50, thrown(std::bad_alloc()), std::ios::badbit, ""},
  };
  for (const auto& [what, until, exception, exceptions, cause] : cases) {
    SCOPED_TRACE(what);
    // Declared before the stream that reads from it, so that it outlives it.
    FailingBuffer buffer(png, until, exception);
    std::istream file(&buffer);
    file.exceptions(exceptions);
    const std::string printed = standardErrorOf([&, &expected = cause] {
      try {
        const sdl::Image image(file);
        ADD_FAILURE() << "read";
      } catch (const std::bad_alloc&) {
        // Running out of memory must arrive as `std::bad_alloc` and not be turned into a message
        // about the file.
        EXPECT_EQ(expected, "");
      } catch (const std::runtime_error& error) {
        // The whole text is compared, so the message of a stream's own `std::ios::failure`, which
        // is a `std::runtime_error` too, would not pass for the expected one.
        EXPECT_EQ(error.what(), expected);
      }
    });
    EXPECT_THAT(printed, IsEmpty());
  }
}

TEST(Image, ABadTextureOrLooseFileReachesTheOwnerAsOneLineAndNothingElse) {
  ArtFolder art;
  art.write("sheet.plist", frameList(plistDict("a.png", plistEntry("frame", "{{0,0},{3,2}}"))));
  art.write("sheet.png", "<svg/>");
  // Two rows of three RGB pixels need 20 bytes with their filter bytes, and the file has 5.
  art.write("loose.png", pngFile({.width = 3, .height = 2, .depth = 8, .colourType = 2}, "", std::string(5, '\0')));

  std::vector<std::string> errors;
  const std::string printed = standardErrorOf([&] {
    sdl::Platform platform(art.path(), [&](const std::string& line) { errors.push_back(line); });
    platform.sheets().load({art / "sheet.plist", art / "sheet.png"}, [](const auto& sheet) { EXPECT_FALSE(sheet); });
    platform.sheets().finish();
    EXPECT_FALSE(platform.ports().images.loadImage(art / "loose.png"));
  });
  // Exactly two lines, in this order: the sheet's error must be reported before that of the loose
  // image. The first names the texture and not the frame list.
  EXPECT_THAT(errors, ElementsAre(sdl::quote(art / "sheet.png") + ": not a PNG",
                                  StartsWith(sdl::quote(art / "loose.png") + ": the image is damaged")));
  EXPECT_THAT(printed, IsEmpty());
}

}  // namespace
}  // namespace test
