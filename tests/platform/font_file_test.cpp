#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdl/errors.h"
#include "platform/sdl/font_finder.h"
#include "platform/sdl/typesetter.h"
#include "support/art_folder.h"

namespace {

namespace fs = std::filesystem;

/// While it lives, fonts are found in a folder of its own, which holds a copy of the file of the default font alone.
class FontFolder {
 public:
  FontFolder() {
    const sdl::FontFile original = sdl::findFont("");
    fs::create_directories(folder_.path() / "fonts");
    font_ = folder_.path() / "fonts" / fs::path(original.path).filename();
    fs::copy_file(original.path, font_);
    folder_.write("fonts.conf", "<?xml version=\"1.0\"?><fontconfig><dir>" + (folder_.path() / "fonts").string() + "</dir><cachedir>" +
                                    (folder_.path() / "cache").string() + "</cachedir></fontconfig>");
    if (const char* const before = std::getenv("FONTCONFIG_FILE")) before_ = before;
    ::setenv("FONTCONFIG_FILE", (folder_.path() / "fonts.conf").c_str(), 1);
  }
  FontFolder(const FontFolder&) = delete;
  FontFolder& operator=(const FontFolder&) = delete;
  ~FontFolder() {
    if (before_) {
      ::setenv("FONTCONFIG_FILE", before_->c_str(), 1);
    } else {
      ::unsetenv("FONTCONFIG_FILE");
    }
  }

  const fs::path& font() const { return font_; }

 private:
  test::ArtFolder folder_;
  fs::path font_;
  std::optional<std::string> before_;
};

/// The pixels of every piece of the text's picture.
std::vector<std::uint32_t> pixelsOf(sdl::Typesetter& typesetter, const std::string& text, const engine::TextStyle& style) {
  const sdl::TextPicture picture = typesetter.picture(text, style, engine::HAlign::left, 1);
  std::vector<std::uint32_t> pixels;
  for (int row = 0; row < picture.rows(); ++row) {
    for (int column = 0; column < picture.columns(); ++column) {
      const std::shared_ptr<sdl::Image> piece = typesetter.paint(picture, column, row);
      for (int y = 0; y < piece->height(); ++y) pixels.insert(pixels.end(), piece->row(y).begin(), piece->row(y).end());
    }
  }
  return pixels;
}

// A font file cut short while text is laid out from it, as a copy made over it cuts it first, ends no process: the face says so in
// one line, once, and the text that was laid out and drawn before is laid out and drawn as it was.
TEST(FontFile, CutShortWhileInUseIsToldOfAndWhatWasReadStays) {
  const struct {
    const char* what;
    /// Of its bytes, in sixteenths.
    int kept;
    /// Written at its end once it is cut, as a copy goes on.
    std::string then;
  } cases[] = {
      {"cut to nothing", 0, ""},
      {"cut in the middle", 8, ""},
      {"cut to nothing and written again in part", 0, std::string(std::size_t{1} << 20, '\xFF')},
  };
  const std::string before = "早上好，今天行会战八点开始 ok";
  std::string after;
  for (char32_t character = 0; character < 3000; ++character) {
    const char32_t ideograph = 0x4E00 + character * 7;
    after += {static_cast<char>(0xE0 | ideograph >> 12), static_cast<char>(0x80 | (ideograph >> 6 & 0x3F)),
              static_cast<char>(0x80 | (ideograph & 0x3F))};
    if (character % 40 == 39) after += '\n';
  }
  for (const auto& each : cases) {
    SCOPED_TRACE(each.what);
    const FontFolder fonts;
    ASSERT_EQ(sdl::findFont("").path, fonts.font().string());
    sdl::Typesetter typesetter;
    const engine::TextStyle style{.size = 20};
    const engine::Size measured = typesetter.measure(before, style);
    const std::vector<std::uint32_t> drawn = pixelsOf(typesetter, before, style);

    fs::resize_file(fonts.font(), fs::file_size(fonts.font()) * each.kept / 16);
    std::ofstream(fonts.font(), std::ios::binary | std::ios::app) << each.then;
    testing::internal::CaptureStderr();
    typesetter.measure(after, style);
    pixelsOf(typesetter, after, style);
    pixelsOf(typesetter, after, {.size = 31});
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "cannot read " + sdl::quote(fonts.font().string()) +
                                                          ": it was cut short while in use, and only the glyphs read before are drawn\n");
    EXPECT_EQ(typesetter.measure(before, style), measured);
    EXPECT_EQ(pixelsOf(typesetter, before, style), drawn);
  }
}

}  // namespace
