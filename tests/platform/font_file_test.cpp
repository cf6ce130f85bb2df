#include <gmock/gmock.h>

#include <fcntl.h>
#include <sys/mman.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdl/errors.h"
#include "platform/sdl/font_finder.h"
#include "platform/sdl/mapped_file.h"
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

/// The pixels of every piece of the text's picture at that scale.
std::vector<std::uint32_t> pixelsOf(sdl::Typesetter& typesetter, const std::string& text, const engine::TextStyle& style, float scale = 1) {
  const sdl::TextPicture picture = typesetter.picture(text, style, engine::HAlign::left, scale);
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
// one line, once, and the text that was laid out and drawn before is laid out and drawn as it was. A text measured before the cut is
// drawn at its size from the outlines that measuring it read, reading nothing more.
TEST(FontFile, CutShortWhileInUseIsToldOfAndWhatWasReadStays) {
  const struct {
    const char* what;
    /// Of its bytes, in sixteenths.
    int kept;
    /// Written at its end once it is cut, as a copy goes on.
    std::string then;
    /// Whether the text that meets the cut was measured before it, so that only its glyphs may be read after; and the scale that it
    /// is drawn at then.
    bool measuredBefore = false;
    float drawnAt = 1;
    /// Whether as long a text was measured and drawn before it, whose outlines went as its glyphs were rendered.
    bool afterAnother = false;
  } cases[] = {
      {"cut to nothing", 0, ""},
      {"cut in the middle", 8, ""},
      {"cut to nothing and written again in part", 0, std::string(std::size_t{1} << 20, '\xFF')},
      {"cut in the middle, the text measured before and drawn at twice its size", 8, "", true, 2},
      {"cut in the middle, the text measured before and drawn at its size", 8, "", true, 1},
      {"cut in the middle, the text measured before and drawn at its size, after another", 8, "", true, 1, true},
  };
  const std::string before = "早上好，今天行会战八点开始 ok";
  // Of 3,000 ideographs, every seventh from the first, or from the one after it.
  const auto ideographs = [](char32_t from) {
    std::string text;
    for (char32_t character = 0; character < 3000; ++character) {
      const char32_t ideograph = from + character * 7;
      text += {static_cast<char>(0xE0 | ideograph >> 12), static_cast<char>(0x80 | (ideograph >> 6 & 0x3F)),
               static_cast<char>(0x80 | (ideograph & 0x3F))};
      if (character % 40 == 39) text += '\n';
    }
    return text;
  };
  const std::string after = ideographs(0x4E00);
  for (const auto& each : cases) {
    SCOPED_TRACE(each.what);
    const FontFolder fonts;
    ASSERT_EQ(sdl::findFont("").path, fonts.font().string());
    sdl::Typesetter typesetter;
    const engine::TextStyle style{.size = 20};
    const engine::Size measured = typesetter.measure(before, style);
    const std::vector<std::uint32_t> drawn = pixelsOf(typesetter, before, style);
    if (each.afterAnother) pixelsOf(typesetter, ideographs(0x4E01), style);
    if (each.measuredBefore) typesetter.measure(after, style);
    // What an other typesetter draws of it before the cut.
    sdl::Typesetter whole;
    const std::vector<std::uint32_t> drawnWhole = each.measuredBefore ? pixelsOf(whole, after, style, each.drawnAt) : drawn;

    fs::resize_file(fonts.font(), fs::file_size(fonts.font()) * each.kept / 16);
    std::ofstream(fonts.font(), std::ios::binary | std::ios::app) << each.then;
    testing::internal::CaptureStderr();
    // Measured alone, or drawn alone.
    const bool fromOutlinesRead = each.measuredBefore && each.drawnAt == 1;
    if (each.measuredBefore) {
      const std::vector<std::uint32_t> pixels = pixelsOf(typesetter, after, style, each.drawnAt);
      if (fromOutlinesRead) {
        EXPECT_EQ(pixels, drawnWhole);
      }
    } else {
      typesetter.measure(after, style);
      typesetter.measure(after, {.size = 31});
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              fromOutlinesRead ? ""
                               : "cannot read " + sdl::quote(fonts.font().string()) +
                                     ": it was cut short while in use, and only the glyphs read before are drawn\n");
    EXPECT_EQ(typesetter.measure(before, style), measured);
    EXPECT_EQ(pixelsOf(typesetter, before, style), drawn);
  }
}

// Once a read meets a page that its file lost, every byte of the mapping reads as zero, whatever was mapped and gone before.
TEST(MappedFile, ReadsAFileCutShortAsZerosAndSaysSo) {
  const test::ArtFolder folder;
  std::string bytes(100'000, 'x');
  for (std::size_t at = 0; at < bytes.size(); ++at) bytes[at] = static_cast<char>('a' + at % 26);
  // More than can be guarded at once, each gone before the next.
  for (std::size_t file = 0; file < 2 * sdl::MappedFile::mostGuarded; ++file) {
    folder.write("file", bytes);
    const sdl::MappedFile mapped(folder / "file");
    EXPECT_FALSE(mapped.cutShort());
  }
  const sdl::MappedFile mapped(folder / "file");
  const std::span<const std::byte> read = mapped.bytes();
  ASSERT_EQ(read.size(), bytes.size());
  EXPECT_EQ(std::memcmp(read.data(), bytes.data(), bytes.size()), 0);
  const sdl::MappedFile other(folder / "file");
  fs::resize_file(folder.path() / "file", 50'000);
  EXPECT_EQ(static_cast<char>(read[10]), bytes[10]);
  EXPECT_FALSE(mapped.cutShort());
  EXPECT_EQ(read[90'000], std::byte{0});
  EXPECT_TRUE(mapped.cutShort());
  EXPECT_EQ(std::ranges::count(read, std::byte{0}), std::ssize(read));
  // Another mapping of the same file is told apart.
  EXPECT_FALSE(other.cutShort());
}

// A bus error that is not of a mapped file is for the handler that was there before, or ends the process as it would have.
TEST(MappedFileDeathTest, PassesOtherBusErrorsOn) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const test::ArtFolder folder;
  const test::TemporaryFoldersIn children(folder.path());
  folder.write("file", std::string(100'000, 'x'));
  const auto mapAndCut = [&] {
    const sdl::MappedFile mapped(folder / "file");
    // A mapping of the program's own.
    const int descriptor = ::open((folder / "file").c_str(), O_RDONLY);
    const auto* own = static_cast<const volatile char*>(::mmap(nullptr, 100'000, PROT_READ, MAP_PRIVATE, descriptor, 0));
    fs::resize_file(folder.path() / "file", 0);
    return own[90'000];
  };
  // Each in a process of its own, which sets its handler before it maps a file, as a sanitizer may have set one of its own.
  EXPECT_EXIT(
      {
        std::signal(SIGBUS, SIG_DFL);
        mapAndCut();
      },
      testing::KilledBySignal(SIGBUS), "");
  EXPECT_EXIT(
      {
        std::signal(SIGBUS, SIG_DFL);
        const sdl::MappedFile mapped(folder / "file");
        ::raise(SIGBUS);
      },
      testing::KilledBySignal(SIGBUS), "");
  EXPECT_EXIT(
      {
        struct sigaction handler {};
        handler.sa_sigaction = [](int, siginfo_t*, void*) { std::_Exit(42); };
        handler.sa_flags = SA_SIGINFO;
        ::sigaction(SIGBUS, &handler, nullptr);
        const sdl::MappedFile mapped(folder / "file");
        ::raise(SIGBUS);
      },
      testing::ExitedWithCode(42), "");
  EXPECT_EXIT(
      {
        std::signal(SIGBUS, [](int) { std::_Exit(43); });
        mapAndCut();
      },
      testing::ExitedWithCode(43), "");
  EXPECT_EXIT(
      {
        std::signal(SIGBUS, SIG_IGN);
        const sdl::MappedFile mapped(folder / "file");
        ::raise(SIGBUS);
        std::_Exit(44);
      },
      testing::ExitedWithCode(44), "");
}

}  // namespace
