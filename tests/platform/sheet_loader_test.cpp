#include "platform/sdl/sheet_loader.h"

#include <gmock/gmock.h>

#include "platform/sdl/frame_list.h"
#include "platform/sdl/platform.h"
#include "support/art_folder.h"

namespace test {
namespace {

using engine::Rect;
using engine::Size;
using engine::SpriteSheet;
using engine::Vec2;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

std::string oneFrame(const std::string& rect, const std::string& more = "") {
  return frameList(plistDict("a.png", plistEntry("frame", rect) + more));
}

TEST(FrameList, ReadsATrimmedFrameInEveryFormat) {
  const auto number = [](const std::string& key, int value) {
    return "<key>" + key + "</key><integer>" + std::to_string(value) + "</integer>";
  };
  const std::string format1 = plistEntry("frame", "{{3,4},{10,20}}") + plistEntry("offset", "{1,-2}") + plistEntry("sourceSize", "{16,30}");
  const std::string entries[] = {
      number("x", 3) + number("y", 4) + number("width", 10) + number("height", 20) + number("offsetX", 1) + number("offsetY", -2) +
          number("originalWidth", -16) + number("originalHeight", 30),
      format1,
      format1 + "<key>rotated</key><true/>",
      plistEntry("spriteOffset", "{1.0, -2}") + plistEntry("spriteSize", "{10, 20}") + plistEntry("spriteSourceSize", "{16, 30}") +
          plistEntry("textureRect", "{{3, 4}, {10, 20}}") + "<key>textureRotated</key><true/>" +
          "<key>aliases</key><array><string>b.png</string></array>",
  };
  for (int format = 0; format < 4; ++format) {
    SCOPED_TRACE(format);
    const SpriteSheet sheet = sdl::parseFrameList(frameList(plistDict("a.png", entries[format]), format));
    ASSERT_EQ(sheet.size(), format == 3 ? 2 : 1);
    const auto& [name, frame] = sheet.back();
    EXPECT_EQ(name, format == 3 ? "b.png" : "a.png");
    EXPECT_EQ(frame.origin, (Vec2{3, 4}));
    EXPECT_EQ(frame.size, (Size{16, 30}));
    EXPECT_EQ(frame.kept, (Rect{4, 7, 10, 20}));
    EXPECT_EQ(frame.rotated, format >= 2);
  }
}

struct SheetLoader : testing::Test {
  SheetLoader() {
    art.write("good.plist", oneFrame("{{0,0},{4,2}}"));
    art.writePng("good.png", {"rrrr", "gggg"});
  }

  ArtFolder art;
  const engine::SheetFiles good{art / "good.plist", art / "good.png"};
  std::vector<std::string> errors;
  sdl::Platform platform{art.path(), [this](const std::string& line) { errors.push_back(line); }};
  sdl::SheetLoader& loader = platform.sheets();
};

TEST_F(SheetLoader, ABadSheetGivesNothingAndOneLineWithItsFileAndCause) {
  const std::string list = art.read("good.plist");
  const std::string png = art.read("good.png");
  const struct {
    std::string extension;
    std::optional<std::string> contents;
    std::string cause;
  } cases[] = {
      {".plist", std::nullopt, "No such file"},
      {".plist", "", "malformed XML"},
      {".plist", list.substr(0, list.size() / 2), "malformed XML"},
      {".plist", "<plist><array/></plist>", "not a frame list"},
      {".plist", frameList("", 4), "format 4"},
      {".plist", frameList("<key>two\nlines</key>"), "\"two lines\": not a dictionary"},
      {".plist", frameList(plistDict("a.png", "")), "\"frame\" is missing"},
      {".plist", oneFrame("{{0,0},{4}}"), "\"a.png\": \"frame\" is malformed"},
      {".plist", oneFrame("{{0,0},{4,2,1}}"), "malformed"},
      {".plist", oneFrame("{{0,0},{nan,2}}"), "malformed"},
      {".plist", oneFrame("{{0,0},{1e30,2}}"), "malformed"},
      {".plist", oneFrame("{{0,0},{-4,2}}"), "negative"},
      {".plist", oneFrame("{{1,0},{4,2}}"), "\"a.png\" lies outside"},
      {".plist", oneFrame("{{0,-1},{4,2}}"), "outside"},
      {".plist", oneFrame("{{0,0},{4,2}}", "<key>rotated</key><true/>"), "outside"},
      {".png", std::nullopt, "No such file"},
      {".png", "", "empty"},
      {".png", "plain text", "not a PNG"},
      {".png", png.substr(0, png.size() - 20), "truncated"},
      {".png", std::string(png).replace(16, 1, "\x7F"), "too large"},
  };
  for (const auto& [extension, contents, cause] : cases) {
    SCOPED_TRACE(cause);
    const std::string bad = art / ("bad" + extension);
    std::filesystem::remove(bad);
    if (contents) art.write(bad, *contents);
    engine::SheetFiles files = good;
    (extension == ".png" ? files.texture : files.frameList) = bad;

    errors.clear();
    std::vector<bool> delivered;
    loader.load(files, [&](const std::optional<SpriteSheet>& sheet) { delivered.push_back(sheet.has_value()); });
    loader.finish();
    EXPECT_THAT(delivered, ElementsAre(false));
    EXPECT_THAT(errors, ElementsAre(AllOf(StartsWith(bad + ": "), HasSubstr(cause))));
  }
}

TEST_F(SheetLoader, DeliversInOrderOnThePollingThreadAndADeliveryMayAskForMore) {
  std::vector<int> order;
  const auto note = [&, main = std::this_thread::get_id()](int which) {
    EXPECT_EQ(std::this_thread::get_id(), main);
    order.push_back(which);
  };
  loader.load(good, [&](const auto&) {
    note(1);
    loader.load(good, [&](const auto&) { note(3); });
  });
  loader.load(good, [&](const auto&) { note(2); });
  EXPECT_TRUE(order.empty());

  while (order.empty()) loader.poll();
  loader.finish();
  EXPECT_THAT(order, ElementsAre(1, 2, 3));
  EXPECT_TRUE(errors.empty());
}

TEST_F(SheetLoader, DropsWhatIsOnItsWayWhenItIsDestroyed) {
  sdl::SheetLoader shortLived;
  for (int i = 0; i < 200; ++i) shortLived.load(good, [](const auto&) { ADD_FAILURE() << "delivered"; });
}

TEST_F(SheetLoader, LooseImagesComeWholeOrWithAnErrorLine) {
  const engine::Ports ports = platform.ports();
  EXPECT_EQ(ports.images.loadImage(ports.files.fullPath("good.png")).value_or(engine::SpriteFrame{}).kept, (Rect{0, 0, 4, 2}));
  EXPECT_FALSE(ports.images.loadImage(ports.files.fullPath("ui/none.png")));
  EXPECT_THAT(errors, ElementsAre(StartsWith(art / "ui/none.png")));
}

}  // namespace
}  // namespace test
