/*
 * Checks how frame lists are parsed into sprite sheets, and how a loader reads a list with its
 * texture and hands the result to a callback. The FrameList tests build XML with the helpers here
 * and call the parser directly, comparing the size and the place of what each frame keeps. The
 * SheetLoader tests work on files in a temporary folder: a request goes in through load, and its
 * delivery comes out on the thread that calls poll or finish. Error lines gather in a vector that
 * the fixture shares with its platform, so a test that runs many cases must empty it between them.
 */
#include "platform/sdl/sheet_loader.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <pugixml.hpp>

#include "platform/sdl/art_files.h"
#include "platform/sdl/frame_list.h"
#include "platform/sdl/platform.h"
#include "support/allocations.h"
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
using testing::Not;
using testing::StartsWith;

// The extra XML goes inside the frame's own dictionary, after its "frame" entry, so a caller can
// add an offset, a source size or a deliberately broken key.
std::string oneFrame(const std::string& rect, const std::string& more = "") {
  return frameList(plistDict("a.png", plistEntry("frame", rect) + more));
}

/// A frame of format 0, 4x2 at the texture's corner, with the given offset across and original width.
std::string format0(const std::string& offsetX, const std::string& originalWidth) {
  // The other keys of the format, offsetY and originalHeight, are left out, so the source is as
  // high as the frame. An original width of "0" likewise counts as none: with an offset of 1.5 the
  // error expected further down names a source size of 4x2. A negative width loses its sign, so
  // "-5000" is reported as 5000x2.
  std::string entries;
  for (const auto& [key, value] : {std::pair<std::string, std::string>{"x", "0"},
                                   {"y", "0"},
                                   {"width", "4"},
                                   {"height", "2"},
                                   {"offsetX", offsetX},
                                   {"originalWidth", originalWidth}})
    entries += "<key>" + key + "</key><real>" + value + "</real>";
  return entries;
}

/// A frame of format 3 at the texture's corner, whose texture rectangle is 4x2.
std::string format3(const std::string& spriteSize, const std::string& sourceSize, bool rotated = false) {
  // The texture rectangle stays 4x2 whatever sprite size is passed, so a size such as {3,2} makes
  // the two disagree, which the parser must refuse.
  return plistEntry("textureRect", "{{0,0},{4,2}}") + plistEntry("spriteSize", spriteSize) + plistEntry("spriteSourceSize", sourceSize) +
         (rotated ? "<key>textureRotated</key><true/>" : "");
}

TEST(FrameList, ReadsATrimmedFrameInEveryFormat) {
  const auto number = [](const std::string& key, int value) {
    return "<key>" + key + "</key><integer>" + std::to_string(value) + "</integer>";
  };
  // Formats 1 and 2 share this entry; the one for format 2 only adds the rotated key, which format
  // 1 goes without.
  const std::string format1 = plistEntry("frame", "{{3,4},{10,20}}") + plistEntry("offset", "{1,-2}") + plistEntry("sourceSize", "{16,30}");
  // Indexed by format number, so the order matters. The four entries spell one and the same frame
  // in the keys of each format, with the original width of format 0 negative and the spacing of
  // format 3 looser.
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
    // The entry for format 3 also lists the alias "b.png", which becomes a second sprite of the
    // sheet.
    ASSERT_EQ(sheet.size(), format == 3 ? 2 : 1);
    // The last sprite is the alias where there is one, so format 3 checks that an alias carries
    // the whole frame of the name it stands for.
    const auto& [name, frame] = sheet.back();
    EXPECT_EQ(name, format == 3 ? "b.png" : "a.png");
    EXPECT_EQ(frame.origin, (Vec2{3, 4}));
    EXPECT_EQ(frame.size, (Size{16, 30}));
    // What is kept is centred in the source and then moved by the offset, whose y points up: (16 -
    // 10) / 2 + 1 = 4 across, and (30 - 20) / 2 - (-2) = 7 down.
    EXPECT_EQ(frame.kept, (Rect{4, 7, 10, 20}));
    // Rotation changes neither the size nor the place expected above: both are given as the
    // picture stands upright, not as it lies in the texture.
    EXPECT_EQ(frame.rotated, format >= 2);
  }
}

TEST(FrameList, TakesWhatPackersWriteAtTheEdges) {
  // The first case lands at (7 - 4) / 2 + 2 = 3.5 and so ends at 7.5 in a picture 7 wide, which is
  // still taken. The second puts an empty rectangle at the middle, 10 / 2 and 6 / 2. The last has
  // no source size, so the frame's own size serves, at the largest side allowed: 4096 passes here,
  // while 4097 is refused among the bad sheets.
  const struct {
    std::string entry;
    Size size;
    Rect kept;
  } cases[] = {
      // An odd margin, and the offset rounded away from the middle: half a pixel past the picture's edge.
      {plistEntry("frame", "{{0,0},{4,2}}") + plistEntry("offset", "{2,0}") + plistEntry("sourceSize", "{7,2}"), {7, 2}, {3.5f, 0, 4, 2}},
      // Trimmed to nothing: a wholly transparent picture.
      {plistEntry("frame", "{{0,0},{0,0}}") + plistEntry("sourceSize", "{10,6}"), {10, 6}, {5, 3, 0, 0}},
      // A rotated frame's rectangle as it lies in the texture.
      {plistEntry("textureRect", "{{0,0},{2,4}}") + plistEntry("spriteSize", "{4,2}") + "<key>textureRotated</key><true/>",
       {4, 2},
       {0, 0, 4, 2}},
      {plistEntry("frame", "{{0,0},{4096,4096}}"), {4096, 4096}, {0, 0, 4096, 4096}},
  };
  for (const auto& [entry, size, kept] : cases) {
    SCOPED_TRACE(entry);
    const SpriteSheet sheet = sdl::parseFrameList(frameList(plistDict("a.png", entry)));
    ASSERT_EQ(sheet.size(), 1);
    EXPECT_EQ(sheet[0].frame.size, size);
    EXPECT_EQ(sheet[0].frame.kept, kept);
  }
}

TEST(FrameList, PutsWhatIsKeptWhereItsColourRectangleSaysAndNamesADisagreement) {
  // 131x33 kept at (15, 2) of 160x40, whose exact offset {0.5,1.5} a packer wrote as {0,1}: that puts it at (14.5, 2.5).
  const std::string rounded =
      plistEntry("frame", "{{0,0},{131,33}}") + plistEntry("offset", "{0,1}") + plistEntry("sourceSize", "{160,40}");
  // Takes the rectangle as text, so that a case can give half pixels or sides that are swapped.
  const auto colourRect = [](const std::string& rect) { return plistEntry("sourceColorRect", rect); };
  const std::string turned = "<key>rotated</key><true/>";
  // Half the margins, (160 - 131) / 2 and (40 - 33) / 2, are 14.5 and 3.5; the offset {0,1} then
  // moves it up by 1, to 2.5.
  const Rect byOffset{14.5f, 2.5f, 131, 33};
  // The cases walk along the rule's edges. A rectangle at 15.5 is exactly one pixel from 14.5 and
  // gives no line, while one at 13 is 1.5 away and gives one. A rectangle at {15,8} ends at 8 + 33
  // = 41, below a picture 40 high, so the offset wins although the two disagree. In the wheel's
  // case the offset gives (950 - 913) / 2 + 11 = 29.5 and (520 - 448) / 2 - 31 = 5, against 67 by
  // the rectangle.
  const struct {
    std::string entry;
    Rect kept;
    std::string line;  ///< What the line on the frame holds; empty if there is none.
  } cases[] = {
      {rounded + colourRect("{{15,2},{131,33}}"), {15, 2, 131, 33}, ""},
      {rounded + colourRect("{{15,2},{131,33}}") + turned, {15, 2, 131, 33}, ""},
      // A turned frame's rectangle as it lies in the texture.
      {rounded + colourRect("{{15,2},{33,131}}") + turned, {15, 2, 131, 33}, ""},
      {rounded + "", byOffset, ""},
      // Within a pixel of the offset, but not a place in whole pixels inside the picture: the offset stands, as it would alone.
      {rounded + colourRect("{{15.5,2},{131,33}}"), byOffset, ""},
      {rounded + colourRect("{{15,8},{131,33}}"), byOffset,
       "frame \"a.png\": its sourceColorRect {{15,8},{131,33}} and its offset {0,1} put the 131x33 that it keeps at {15,8} and at "
       "{14.5,2.5}; it is drawn where its offset says, as the rectangle is not in whole pixels inside its source size 160x40"},
      // More than a pixel apart: the rectangle places it.
      {rounded + colourRect("{{13,2},{131,33}}"),
       {13, 2, 131, 33},
       "frame \"a.png\": its sourceColorRect {{13,2},{131,33}} and its offset {0,1} put the 131x33 that it keeps at {13,2} and at "
       "{14.5,2.5}; it is drawn where sourceColorRect says"},
      {rounded + colourRect("{{15,4},{131,33}}"), {15, 4, 131, 33}, "at {15,4} and at {14.5,2.5}; it is drawn where sourceColorRect says"},
      // Not the size kept, even where it is near: the rectangle describes something else.
      {rounded + colourRect("{{15,2},{130,33}}"), byOffset,
       "frame \"a.png\": its sourceColorRect {{15,2},{130,33}} is not the size that it keeps, 131x33; it is drawn where its offset "
       "{0,1} puts it, at {14.5,2.5}"},
      {rounded + colourRect("{{15,2},{33,131}}"), byOffset, "is not the size that it keeps"},
      // A wheel's board turned in its sheet, whose offset a packer wrote with y downwards and whose rectangle as it lies in the
      // texture: the rectangle puts it 62 pixels lower than the offset does.
      {plistEntry("frame", "{{8,33},{913,448}}") + plistEntry("offset", "{11,31}") + turned + colourRect("{{30,67},{448,913}}") +
           plistEntry("sourceSize", "{950,520}"),
       {30, 67, 913, 448},
       "its sourceColorRect {{30,67},{448,913}} and its offset {11,31} put the 913x448 that it keeps at {30,67} and at {29.5,5}; it "
       "is drawn where sourceColorRect says"},
      // The offset puts it outside the picture, and the rectangle inside.
      {plistEntry("frame", "{{0,0},{4,2}}") + plistEntry("offset", "{0,5}") + plistEntry("sourceSize", "{4,8}") +
           colourRect("{{0,6},{4,2}}"),
       {0, 6, 4, 2},
       "at {0,6} and at {0,-2}; it is drawn where sourceColorRect says"},
      // Half a pixel past the picture's edge by its offset, and past it by the rectangle.
      {plistEntry("frame", "{{0,0},{4,2}}") + plistEntry("offset", "{2,0}") + plistEntry("sourceSize", "{7,2}") +
           colourRect("{{4,0},{4,2}}"),
       {3.5f, 0, 4, 2},
       ""},
      // What keeps nothing draws nothing, wherever the rectangle puts it.
      {plistEntry("frame", "{{0,0},{0,0}}") + plistEntry("sourceSize", "{10,6}") + colourRect("{{0,0},{0,0}}"), {5, 3, 0, 0}, ""},
  };
  for (const auto& [entry, kept, line] : cases) {
    SCOPED_TRACE(entry);
    std::vector<std::string> lines;
    const SpriteSheet sheet =
        sdl::parseFrameList(frameList(plistDict("a.png", entry)), [&lines](const std::string& said) { lines.push_back(said); });
    ASSERT_EQ(sheet.size(), 1);
    EXPECT_EQ(sheet[0].frame.kept, kept);
    if (line.empty()) {
      EXPECT_THAT(lines, testing::IsEmpty());
    } else {
      // One matcher in the list also means exactly one line: a frame in doubt must not be reported
      // twice.
      EXPECT_THAT(lines, ElementsAre(AllOf(StartsWith("frame \"a.png\": "), HasSubstr(line))));
    }
  }
  // A list that cannot be read whole says only why, in what it throws.
  std::vector<std::string> lines;
  // The first frame alone would give a line, as its rectangle is 1.5 pixels from its offset's
  // place. The second has no "frame" entry and makes the parser throw, so lines have to be held
  // back until the whole list has been read.
  EXPECT_THROW(sdl::parseFrameList(frameList(plistDict("a.png", rounded + colourRect("{{13,2},{131,33}}")) + plistDict("b.png", "")),
                                   [&lines](const std::string& said) { lines.push_back(said); }),
               std::runtime_error);
  EXPECT_THAT(lines, testing::IsEmpty());
}

// The order of the members matters. The folder comes first because the paths and the platform are
// made from it, and the vector of errors comes before the platform whose callback writes to it.
// Destruction runs the other way, so the platform is gone before the vector and the folder are.
struct SheetLoader : testing::Test {
  SheetLoader() {
    art.write("good.plist", oneFrame("{{0,0},{4,2}}"));
    // Each letter is a pixel, so the texture is 4x2. Bad frames are measured against that:
    // {{1,0},{4,2}} reaches column 5 and is refused as outside.
    art.writePng("good.png", {"rrrr", "gggg"});
  }

  ArtFolder art;
  const engine::SheetFiles good{art / "good.plist", art / "good.png"};
  std::vector<std::string> errors;
  sdl::Platform platform{art.path(), [this](const std::string& line) { errors.push_back(line); }};
  // Owned by the platform, so its error lines arrive in the vector above. It must not be used once
  // the platform is gone.
  sdl::SheetLoader& loader = platform.sheets();
};

/// Makes a file of a kind that cannot be written as bytes.
using Maker = std::function<void(const std::string& path)>;

Maker fifo() {
  // Opening a FIFO to read waits for a writer, and none ever comes here, so a loader that simply
  // opened the path would hang the test instead of failing it. The assertion leaves only this
  // function when it fails, not the test that called it.
  return [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); };
}
// With a maker given, the target is created first; without one it must exist already, as /dev/zero
// does. The capture is by value because the returned function outlives the arguments.
Maker linkTo(const std::string& target, const Maker& make = {}) {
  return [=](const std::string& path) {
    if (make) make(target);
    std::filesystem::create_symlink(target, path);
  };
}
Maker folder() {
  return [](const std::string& path) { std::filesystem::create_directory(path); };
}
/// A file of `size` bytes that takes no room.
Maker sparse(std::uintmax_t size) {
  return [=](const std::string& path) {
    // The temporary stream creates an empty file and closes it at once, as resizing needs a file
    // that exists. The resize then sets the length without writing the bytes, which keeps a case
    // of 20 GiB cheap.
    std::ofstream{path};
    std::filesystem::resize_file(path, size);
  };
}

// The value is raw XML placed after the key, so an empty string leaves the key without a value,
// and a longer one can give the key a second time.
std::string rotated(const std::string& value) { return oneFrame("{{0,0},{4,2}}", "<key>rotated</key>" + value); }

// Every case spoils one of the two files and leaves the other good, so the line reported can only
// come from the spoilt one. Several rest on the 4x2 texture: the good frame marked as rotated
// takes 2 columns and 4 rows, and so runs past its 2 rows.
TEST_F(SheetLoader, ABadSheetGivesNothingAndOneLineWithItsFileAndCause) {
  const std::string list = art.read("good.plist");
  // Cases alter copies of these bytes. In a PNG, bytes 12 to 15 hold the type of the first chunk,
  // after the signature of 8 bytes and a length of 4. Byte 16 is the highest of the width, so 0x7F
  // there turns 4 pixels into 2130706436.
  const std::string png = art.read("good.png");
  const std::string frame = plistEntry("frame", "{{0,0},{4,2}}");
  const std::string mustBeXml = ": the frame list must be an XML property list";
  const struct {
    std::string extension;
    // With neither contents nor a maker the file is not created at all, which is how the "No such
    // file" cases come about. An empty string is different: it makes a file of no bytes.
    std::optional<std::string> contents;
    std::string cause;
    Maker make;  ///< In place of the contents.
  } cases[] = {
      {".plist", std::nullopt, "No such file"},
      {".plist", "", "the file is empty, not a frame list"},
      {".plist", "\n\n", "malformed XML"},
      {".plist", list.substr(0, list.size() / 2), "malformed XML"},
      {".plist", "<plist><array/></plist>", "not a frame list"},
      {".plist", frameList("", 4), "format 4"},
      {".plist", frameList("<key>two\nlines</key>"), "frame \"two\\nlines\": not a dictionary"},
      {".plist", frameList(plistDict("a.png", "")), "\"frame\" is missing"},
      {".plist", oneFrame("{{0,0},{4}}"), "\"a.png\": \"frame\" is malformed"},
      {".plist", oneFrame("{{0,0},{4,2,1}}"), "malformed"},
      {".plist", oneFrame("{{0,0},{nan,2}}"), "malformed"},
      {".plist", oneFrame("{{0,0},{1e30,2}}"), "malformed"},
      {".plist", oneFrame("{{0,0},{-4,2}}"), "negative"},
      {".plist", oneFrame("{{1,0},{4,2}}"), "\"a.png\" lies outside"},
      {".plist", oneFrame("{{0,-1},{4,2}}"), "outside"},
      {".plist", oneFrame("{{0,0},{4,2}}", "<key>rotated</key><true/>"), "outside"},
      {".plist", frameList(plistDict("two&#10;lines.png", plistEntry("frame", "{{1,0},{4,2}}"))), "frame \"two\\nlines.png\" lies outside"},
      // Numbers that no texture that may be loaded can hold, or that do not agree with each other.
      {".plist", oneFrame("{{0,0},{4,2}}", plistEntry("sourceSize", "{1000000,1000000}")), "source size 1000000x1000000 is larger than"},
      {".plist", oneFrame("{{0,0},{2,4}}", plistEntry("sourceSize", "{16000,16000}") + "<key>rotated</key><true/>"), "larger than"},
      {".plist", oneFrame("{{0,0},{4,2}}", plistEntry("sourceSize", "{4097,2}")), "larger than a texture may be, 4096 pixels"},
      {".plist", frameList(plistDict("a.png", format0("0", "-5000")), 0), "source size 5000x2 is larger than"},
      {".plist", frameList(plistDict("a.png", format3("{4,2}", "{4,20000}")), 3), "source size 4x20000 is larger than"},
      {".plist", oneFrame("{{4000,0},{100,2}}"), "{{4000,0},{100,2}} lies outside the largest texture"},
      {".plist", oneFrame("{{0,0},{2,5000}}", "<key>rotated</key><true/>"), "lies outside the largest texture"},
      {".plist", oneFrame("{{0,0},{1.5,2}}"), "not in whole pixels"},
      {".plist", oneFrame("{{0,0},{4,2}}", plistEntry("sourceSize", "{4.5,2}")), "not in whole pixels"},
      {".plist", oneFrame("{{0,0},{0,0}}"), "it has no size"},
      {".plist", oneFrame("{{0,0},{4,2}}", plistEntry("sourceSize", "{2,1}")), "keeps 4x2, more than its source size 2x1"},
      {".plist", oneFrame("{{0,0},{4,2}}", plistEntry("offset", "{1000,0}") + plistEntry("sourceSize", "{8,8}")), "offset {1000,0} puts"},
      {".plist", oneFrame("{{0,0},{4,2}}", plistEntry("offset", "{0,-999999}") + plistEntry("sourceSize", "{8,8}")), "outside its source"},
      {".plist", frameList(plistDict("a.png", format0("1.5", "0")), 0), "outside its source size 4x2"},
      {".plist", oneFrame("{{0,0},{4,2}}", plistEntry("offset", "{inf,0}")), "\"offset\" is malformed"},
      {".plist", oneFrame("{{0,0},{4,2}}", plistEntry("sourceColorRect", "{{0,0},{4}}")), "\"sourceColorRect\" is malformed"},
      {".plist", frameList(plistDict("a.png", format3("{3,2}", "{4,2}")), 3),
       "spriteSize 3x2 is not the size of its textureRect {{0,0},{4,2}}"},
      {".plist", frameList(plistDict("", plistEntry("frame", "{{0,0},{4,2}}"))), "frame \"\": a frame needs a name"},
      {".plist", oneFrame("{{0,0},{4,2}}", "<key>aliases</key><array><string/></array>"), "an alias needs a name"},
      {".plist", "<plist><dict>" + plistDict("frames", "") + plistDict("metadata", plistEntry("format", "2.5")) + "</dict></plist>",
       "format 2.5 is not supported"},
      // Files of other forms, or of another kind than a regular file.
      {".plist", "bplist00\xD1\x01\x02Uframes", "a binary property list" + mustBeXml},
      {".plist", R"({"frames": {"a.png": {"frame": "{{0,0},{4,2}}"}}})", "a JSON file" + mustBeXml},
      {".plist", "\xEF\xBB\xBF\n  [{\"frames\": {}}]", "a JSON file" + mustBeXml},
      {".plist", png, "a PNG image" + mustBeXml},
      {".plist", std::nullopt, "not a regular file: a FIFO", fifo()},
      {".plist", std::nullopt, "not a regular file: a FIFO", linkTo(art / "elsewhere", fifo())},
      {".plist", std::nullopt, "not a regular file: a character device", linkTo("/dev/zero")},
      {".plist", std::nullopt, "not a regular file: a folder", folder()},
      {".plist", std::nullopt, "the file is 21474836480 bytes, more than the 8388608 (8 MiB) that a frame list may be",
       sparse(20ULL << 30)},
      {".plist", std::nullopt, "the file is 8388609 bytes, more than", sparse(sdl::maxFrameListBytes + 1)},
      // Values that would be read as something else than what they say, and names given twice.
      {".plist", rotated("<string>true</string>"), "frame \"a.png\": \"rotated\" is <string>true</string>, neither <true/> nor <false/>"},
      {".plist", rotated("<integer>1</integer>"), "\"rotated\" is <integer>1</integer>, neither"},
      {".plist", rotated("<string>YES</string>"), "\"rotated\" is <string>YES</string>, neither"},
      {".plist", rotated("<dict/>"), "\"rotated\" is <dict/>, neither"},
      {".plist", rotated(""), "frame \"a.png\": \"rotated\" has no value"},
      {".plist", oneFrame("{{0,0},{4,2}}", "<key>rotated</key><key>offset</key><string>{0,0}</string>"), "\"rotated\" has no value"},
      {".plist", oneFrame("{{0,0},{4,2}}", "<string>{0,0}</string>"), "frame \"a.png\": <string>{0,0}</string> follows no key"},
      {".plist", frameList(plistDict("a.png", frame) + "<dict>" + frame + "</dict>"), "<dict>...</dict> follows no key"},
      {".plist", frameList(plistDict("a.png", format3("{4,2}", "{4,2}") + "<key>textureRotated</key><string>false</string>"), 3),
       "\"textureRotated\" is <string>false</string>, neither"},
      {".plist", rotated("<false/><key>rotated</key><true/>"), "frame \"a.png\": \"rotated\" is given twice"},
      {".plist", frameList(plistDict("a.png", frame) + plistDict("b.png", frame) + plistDict("a.png", frame)),
       "frame \"a.png\" is given twice"},
      {".plist",
       frameList(plistDict("a.png", frame) + plistDict("b.png", frame + "<key>aliases</key><array><string>a.png</string></array>")),
       "frame \"b.png\": its alias \"a.png\" is given twice"},
      {".plist", oneFrame("{{0,0},{4,2}}", "<key>aliases</key><array><string>b.png</string><string>b.png</string></array>"),
       "its alias \"b.png\" is given twice"},
      {".plist", oneFrame("{{0,0},{4,2}}", "<key>aliases</key><string>b.png</string>"),
       "\"aliases\" is <string>b.png</string>, not an <array>"},
      {".plist", oneFrame("{{0,0},{4,2}}", "<key>aliases</key><array><integer>7</integer></array>"),
       "an alias is <integer>7</integer>, not a <string>"},
      {".png", std::nullopt, "No such file"},
      {".png", std::nullopt, "not a regular file: a FIFO", fifo()},
      {".png", std::nullopt, "not a regular file: a character device", linkTo("/dev/zero")},
      {".png", std::nullopt, "the file is 268435457 bytes, more than the 268435456 (256 MiB) that a texture's file may be",
       sparse(sdl::maxTextureFileBytes + 1)},
      {".png", std::string(png).replace(12, 4, "CgBI"), "an iOS-optimised PNG, not a standard one: save it as a standard PNG"},
      {".png", list, "not a PNG"},
      {".png", "", "empty"},
      {".png", "plain text", "not a PNG"},
      {".png", png.substr(0, png.size() - 20), "truncated"},
      {".png", std::string(png).replace(16, 1, "\x7F"), "too large"},
  };
  for (const auto& [extension, contents, cause, make] : cases) {
    SCOPED_TRACE(cause);
    const std::string bad = art / ("bad" + extension);
    // The cases share these paths, and the one before may have left a FIFO, a link or a folder
    // there. Writing to a leftover FIFO would block, and a leftover link would send the bytes to
    // its target. Removal does not follow links, so /dev/zero itself is untouched.
    for (const std::string& path : {bad, art / "elsewhere"}) std::filesystem::remove_all(path);
    if (contents) art.write(bad, *contents);
    if (make) make(bad);
    engine::SheetFiles files = good;
    (extension == ".png" ? files.texture : files.frameList) = bad;

    // The fixture lives through the whole table, so lines of earlier cases would otherwise be
    // counted against this one.
    errors.clear();
    std::vector<bool> delivered;
    loader.load(files, [&](const std::optional<SpriteSheet>& sheet) { delivered.push_back(sheet.has_value()); });
    // Returns once the request has been delivered, so both vectors can be checked straight after
    // it.
    loader.finish();
    // A failed sheet still calls back, once, with an empty optional; a caller waiting for its
    // sheet is not left without an answer.
    EXPECT_THAT(delivered, ElementsAre(false));
    // The last condition matters for frame names that hold a line break, such as "two\nlines":
    // they must come out escaped, or one error would spread over two lines.
    EXPECT_THAT(errors, ElementsAre(AllOf(StartsWith(sdl::quote(bad) + ": "), HasSubstr(cause), Not(HasSubstr("\n")))));
  }
}

TEST_F(SheetLoader, ReadsAFrameListAsLargeAsOneMayBe) {
  std::string list = oneFrame("{{0,0},{4,2}}");
  // Line breaks after the root element are valid XML, so the list keeps its meaning while it grows
  // to exactly the limit. One byte more is refused among the bad sheets.
  list.resize(sdl::maxFrameListBytes, '\n');
  art.write("large.plist", list);
  EXPECT_EQ(sdl::readSheet({art / "large.plist", art / "good.png"}).size(), 1);
}

TEST_F(SheetLoader, DeliversASheetWithALineNamingItsFileForEachFrameInDoubt) {
  // What is kept is 2 wide in a source of 6 and has no offset, so by the offset it stands at (6 -
  // 2) / 2 = 2. Rectangles at 0 and 4 are two pixels off and give a line each; the one at 2 agrees
  // and gives none, hence two lines for three frames.
  const std::string kept = plistEntry("frame", "{{0,0},{2,2}}") + plistEntry("sourceSize", "{6,2}");
  art.write("doubtful.plist", frameList(plistDict("left.png", kept + plistEntry("sourceColorRect", "{{0,0},{2,2}}")) +
                                        plistDict("right.png", kept + plistEntry("sourceColorRect", "{{4,0},{2,2}}")) +
                                        plistDict("middle.png", kept + plistEntry("sourceColorRect", "{{2,0},{2,2}}"))));
  std::optional<SpriteSheet> delivered;
  loader.load({art / "doubtful.plist", art / "good.png"}, [&](std::optional<SpriteSheet> sheet) {
    EXPECT_EQ(errors.size(), 2);  // said before the sheet comes
    delivered = std::move(sheet);
  });
  loader.finish();
  ASSERT_TRUE(delivered);
  // Both doubtful frames stand where their rectangles say, not at the 2 that the offset gives.
  EXPECT_EQ(delivered->at(0).frame.kept, (Rect{0, 0, 2, 2}));
  EXPECT_EQ(delivered->at(1).frame.kept, (Rect{4, 0, 2, 2}));
  const std::string file = sdl::quote(art / "doubtful.plist");
  EXPECT_THAT(errors, ElementsAre(StartsWith(file + ": frame \"left.png\": its sourceColorRect {{0,0},{2,2}}"),
                                  StartsWith(file + ": frame \"right.png\": its sourceColorRect {{4,0},{2,2}}")));
}

TEST_F(SheetLoader, RunningOutOfMemoryIsOneLineNamingTheFile) {
  // The XML library's allocator is global to the process, so it is saved here and put back at the
  // end; otherwise later tests would fail to parse anything.
  const pugi::allocation_function allocate = pugi::get_memory_allocation_function();
  // Only allocation is replaced. The deallocation function stays, so memory handed out before can
  // still be released properly. The plus sign turns the lambda into the plain function pointer
  // that the library takes.
  pugi::set_memory_management_functions(
      +[](std::size_t) -> void* { return nullptr; }, pugi::get_memory_deallocation_function());
  try {
    sdl::readSheet(good);
    // Reached only if reading succeeds. This failure does not end the test, so the allocator is
    // still restored below.
    ADD_FAILURE() << "read";
  } catch (const std::runtime_error& error) {
    EXPECT_EQ(error.what(), sdl::quote(good.frameList) + ": not enough memory to read it");
  }
  pugi::set_memory_management_functions(allocate, pugi::get_memory_deallocation_function());
}

TEST_F(SheetLoader, DeliversInOrderOnThePollingThreadAndADeliveryMayAskForMore) {
  std::vector<int> order;
  // The thread's id is taken when this lambda is created, on the test's own thread, and each
  // delivery compares its own thread with it.
  const auto note = [&, main = std::this_thread::get_id()](int which) {
    EXPECT_EQ(std::this_thread::get_id(), main);
    order.push_back(which);
  };
  // The third request is made from inside the first delivery, when the second is already queued,
  // so it has to come after that one.
  loader.load(good, [&](const auto&) {
    note(1);
    loader.load(good, [&](const auto&) { note(3); });
  });
  loader.load(good, [&](const auto&) { note(2); });
  // Loading only queues: even a sheet that is ready at once must wait for poll or finish.
  EXPECT_TRUE(order.empty());

  while (order.empty()) loader.poll();
  loader.finish();
  EXPECT_THAT(order, ElementsAre(1, 2, 3));
  EXPECT_TRUE(errors.empty());
}

// A request that cannot be made, as memory runs out, throws and is never delivered; every other one is delivered once. The requests go
// past the first blocks of the loader's queues, where adding one takes memory.
TEST_F(SheetLoader, DeliversEveryRequestThatItTookOnceAndNoOther) {
  int made = 0;
  int delivered = 0;
  for (int request = 0; request < 70; ++request) {
    // Each try lets one more allocation through than the last, so the failure strikes every
    // allocation within load in turn, until a try needs no more than it is given and succeeds.
    for (std::size_t allocations = 0;; ++allocations) {
      support::failAllocationAfter(allocations);
      bool failed = false;
      try {
        loader.load(good, [&](const auto& /*sheet*/) { ++delivered; });
      } catch (const std::bad_alloc&) {
        failed = true;
      }
      // Switched off before anything else runs, so that only load meets the failure and not the
      // test's own code or the deliveries.
      support::failAllocationAfter(std::nullopt);
      if (!failed) break;
    }
    ++made;
  }
  loader.finish();
  // A failed try that had left its callback queued would make the first count larger; a request
  // lost after being accepted would make it smaller. Each request succeeds once, so both should be
  // 70.
  EXPECT_EQ(delivered, made);
}

// A sheet is delivered even when its error line cannot be given; the failure goes on after the delivery, and is the line's when the
// delivery throws too.
TEST_F(SheetLoader, DeliversASheetWhoseErrorLineFails) {
  struct Case {
    bool lineThrows;
    bool deliveryThrows;
    const char* thrown;
  };
  for (const Case& test : {Case{true, false, "line"}, Case{false, true, "delivery"}, Case{true, true, "line"}}) {
    SCOPED_TRACE(test.thrown);
    const bool lineThrows = test.lineThrows;
    const bool deliveryThrows = test.deliveryThrows;
    // A loader of its own instead of the fixture's, as its error callback has to throw.
    sdl::SheetLoader failing([lineThrows](const std::string& /*line*/) {
      if (lineThrows) throw std::runtime_error("line");
    });
    std::vector<bool> delivered;
    // Neither file exists, so an error line is due in each case and the delivery carries no sheet.
    failing.load({art / "none.plist", art / "none.png"}, [&](const auto& sheet) {
      delivered.push_back(sheet.has_value());
      if (deliveryThrows) throw std::runtime_error("delivery");
    });
    try {
      // Both callbacks run inside this call, so what they throw surfaces here, on the caller's
      // thread.
      failing.finish();
      ADD_FAILURE() << "nothing was thrown";
    } catch (const std::runtime_error& error) {
      EXPECT_STREQ(error.what(), test.thrown);
    }
    // Exactly one delivery, even where giving the line threw before it.
    EXPECT_THAT(delivered, ElementsAre(false));
  }
}

TEST_F(SheetLoader, DropsWhatIsOnItsWayWhenItIsDestroyed) {
  sdl::SheetLoader shortLived;
  // Nothing polls this loader, so all 200 requests are still undelivered when it goes out of
  // scope. Its destructor must neither call back nor wait for a poll.
  for (int i = 0; i < 200; ++i) shortLived.load(good, [](const auto&) { ADD_FAILURE() << "delivered"; });
}

TEST_F(SheetLoader, LooseImagesComeWholeOrWithAnErrorLine) {
  const engine::Ports ports = platform.ports();
  // The empty frame stands in for an image that failed to load, so that the comparison fails
  // instead of reading an empty optional. A loose image is untrimmed, so all of its 4x2 pixels are
  // kept.
  EXPECT_EQ(ports.images.loadImage(ports.files.fullPath("good.png")).value_or(engine::SpriteFrame{}).kept, (Rect{0, 0, 4, 2}));
  EXPECT_FALSE(ports.images.loadImage(ports.files.fullPath("ui/none.png")));
  // One line in all: the image that loaded must not have added any.
  EXPECT_THAT(errors, ElementsAre(StartsWith(sdl::quote(art / "ui/none.png") + ": ")));
}

}  // namespace
}  // namespace test
