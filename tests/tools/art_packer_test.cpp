/*
 * Packs small made-up pictures from tables and SVG styles, then reads the output back and checks
 * it by pixel, by frame or by byte. The fixture's tests run the packer inside this process: the
 * fixture writes styles and tables to a folder of its own, and finds a frame in the written list
 * to know which pixels of the sheet to count. The tests after them start built programs as
 * processes, because they check exit codes, standard error and runs side by side. There, starting
 * and waiting are separate steps, and each packer started must be waited for once.
 */
#include <SDL_image.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <sstream>
#include <thread>

#include "art_packer/packer.h"
#include "art_packer/template.h"
#include "platform/sdl/art_files.h"
#include "platform/sdl/handles.h"
#include "support/art_folder.h"
#include "support/failing_place.h"
#include "support/pipe_left.h"

namespace {

namespace fs = std::filesystem;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

TEST(ArtTemplate, WorksOutSizesAndTints) {
  const art::TemplateValues values{100, 40, {200, 100, 0}};
  // Minus groups from the left, (100-4)-6 = 90. Division binds tighter than plus and keeps its
  // fraction, 2+40/16 = 4.5, and a leading minus applies to the bracket, -(100+40)*2 = -280.
  EXPECT_EQ(art::expand("<{w-4-6} {2+h/16} {-(w+h)*2} {min(s,12)} {max(w/8,3)}>", values), "<90 4.5 -280 12 12.5>");
  // The number after a tint is a percentage of the way to black or white, not an amount per
  // channel: -50 halves 200 and 100 to 100 and 50, which is #643200, and +100 ends at white.
  EXPECT_EQ(art::expand("{tint} {tint-50} {tint+100}", values), "#c86400 #643200 #ffffff");
  // Each must throw rather than leave its text in the SVG: an unclosed brace or bracket, an empty
  // expression, a division by zero, a function short of an argument, and names that merely begin
  // like a known one.
  for (const char* faulty : {"{w", "{}", "{width}", "{(w}", "{w/0}", "{min(w)}", "{tinted}"}) {
    EXPECT_THROW(art::expand(faulty, values), std::runtime_error) << faulty;
  }
}

class ArtPacker : public testing::Test {
 protected:
  ArtPacker() {
    // The part fills the whole picture with the tint, so a flat picture is one solid colour and
    // the tests can count exact pixels.
    write("styles/parts/fill.svg", R"(<rect width="{w}" height="{h}" fill="{tint}"/>)");
    // The data-tint is what a row without a tint, or with "-" for it, is painted in; hence the
    // 0x0000ffff that the tests look for.
    write("styles/flat.svg", R"(<svg width="{w}" height="{h}" data-tint="#0000ff">{>fill}</svg>)");
    // The brace is left open on purpose. Only a row that names this style meets it, so the other
    // tests can pack with the file in place.
    write("styles/faulty.svg", R"(<svg width="{w" height="{h}"/>)");
    // No row puts a frame in the sheet "bare", which shows that a listed sheet is written even
    // when it is empty.
    write("sheets.txt", "# remark\nbare\n");
  }
  ~ArtPacker() override { fs::remove_all(folder_); }

  void write(const fs::path& file, const std::string& text) const {
    // An ofstream makes no folders, and without them the write would fail silently.
    fs::create_directories((folder_ / file).parent_path());
    // The stream is a temporary, so the text is flushed and the file closed by the end of this
    // statement, before the packer reads it.
    std::ofstream(folder_ / file) << text;
  }

  // Both tables are written anew at each call, the second even when empty, so that a test that
  // packs several times never sees rows of its last call.
  void pack(const std::string& first, const std::string& second = "", const art::SheetForm& form = {}) const {
    write("a.tsv", first);
    write("b.tsv", second);
    art::pack({{folder_ / "a.tsv", folder_ / "b.tsv"}, folder_ / "styles", folder_ / "sheets.txt", folder_ / "out", form});
  }

  /// Where the sheet's frame list says that the frame lies.
  SDL_Rect place(const std::string& sheet, const std::string& key) const {
    std::ostringstream list;
    list << std::ifstream(folder_ / "out" / (sheet + ".plist")).rdbuf();
    const std::string entry = list.str().substr(list.str().find("<key>" + key + "</key>"));
    SDL_Rect rect{};
    // The first "{{" after the key opens the frame's rectangle, written as {{x,y},{w,h}}. The
    // ignored characters below are its punctuation: "{{", then ",", then "},{", then ",".
    std::istringstream numbers(entry.substr(entry.find("{{")));
    numbers.ignore(2) >> rect.x;
    numbers.ignore(1) >> rect.y;
    numbers.ignore(3) >> rect.w;
    numbers.ignore(1) >> rect.h;
    return rect;
  }

  /// How many pixels of the area are exactly that 0xRRGGBBAA.
  int count(const std::string& file, SDL_Rect area, Uint32 colour) const {
    const sdl::SurfaceHandle loaded(sdl::orThrow(IMG_Load((folder_ / "out" / file).c_str()), file));
    // Whatever format the PNG loads in, this one makes a pixel read as a Uint32 come out as
    // 0xRRGGBBAA, the form in which the tests give colours.
    const sdl::SurfaceHandle image(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA8888, 0));
    int found = 0;
    // Walks the image, not the area, so an area that reaches past the image reads nothing outside
    // it and just yields a lower count.
    for (int y = 0; y < image->h; ++y) {
      for (int x = 0; x < image->w; ++x) {
        const SDL_Point point{x, y};
        // The pitch is in bytes and may include padding, so the row's start is worked out from it,
        // divided by the 4 bytes of a pixel, and not from the width.
        found += SDL_PointInRect(&point, &area) && static_cast<const Uint32*>(image->pixels)[y * image->pitch / 4 + x] == colour;
      }
    }
    return found;
  }

  // The random number keeps apart test processes that share the temporary folder. It is
  // initialised before the constructor's body, which already writes into it.
  const fs::path folder_ = fs::path(testing::TempDir()) / ("art-packer-" + std::to_string(std::random_device()()));
};

TEST_F(ArtPacker, PutsEachFrameInItsSheetsWithAnExtrudedEdge) {
  // The first row ends in \r\n and its name holds a space, an ampersand and two dots, all of which
  // must come through unharmed.
  pack("red & odd.png.jpg\t7x3\tone,two\tflat\t#ff0000\r\n", "blue.png\t4x9\tone\tflat\n");

  const auto expectFrame = [&](const std::string& sheet, const std::string& key, int width, int height, Uint32 colour) {
    const SDL_Rect rect = place(sheet, key);
    EXPECT_EQ(std::pair(rect.w, rect.h), std::pair(width, height)) << key;
    // The frame's own pixels and a ring one pixel wide around them must all have the colour: for
    // 7x3 that is 9 * 5 = 45. A neighbour packed into the ring would lower the count.
    EXPECT_EQ(count(sheet + ".png", {rect.x - 1, rect.y - 1, width + 2, height + 2}, colour), (width + 2) * (height + 2)) << key;
  };
  expectFrame("one", "red &amp; odd.png.jpg", 7, 3, 0xff0000ff);
  expectFrame("two", "red &amp; odd.png.jpg", 7, 3, 0xff0000ff);
  expectFrame("one", "blue.png", 4, 9, 0x0000ffff);
  EXPECT_TRUE(fs::exists(folder_ / "out/bare.plist") && fs::exists(folder_ / "out/bare.png"));
}

TEST_F(ArtPacker, PaintsEmblemsStatesAndCaptionsThatFit) {
  // A "-" for the sheet makes a loose file. In the tints, "-+#00ff00" leaves the ground its
  // default blue and makes the emblem green.
  pack(
      "ui/a/emblem.png\t30x30\t-\tflat+flat\t-+#00ff00\n"
      "ui/grey.png\t4x4\t-\tflat:disabled\t#c80000\n"
      "ui/words.png\t100x60\t-\tflat\t-\t很长的一行标题\n");

  // The emblem covers the middle 20x20 of 30x30, 400 pixels, and the ground keeps the other 900 -
  // 400 = 500.
  EXPECT_EQ(count("ui/a/emblem.png", {5, 5, 20, 20}, 0x00ff00ff), 400);
  EXPECT_EQ(count("ui/a/emblem.png", {0, 0, 30, 30}, 0x0000ffff), 500);
  // Disabled turns the colour to a grey of like brightness: red counts for about 0.3, and 0.3 *
  // 200 = 60 = 0x3c.
  EXPECT_EQ(count("ui/grey.png", {0, 0, 4, 4}, 0x3c3c3cff), 16);
  // Of the 600 pixels in this middle strip more than half must be changed by the caption, while
  // the leftmost 5 columns stay wholly blue: the long line is made to fit and not cut off at the
  // edge.
  EXPECT_LT(count("ui/words.png", {20, 25, 60, 10}, 0x0000ffff), 300);
  EXPECT_EQ(count("ui/words.png", {0, 0, 5, 60}, 0x0000ffff), 300);
}

TEST_F(ArtPacker, LeavesAllButThePaintedAreaClear) {
  // The size reads as a 6x5 picture with a painted area of 4x2, 1 from the left and 3 from the
  // top. That paints 8 of the 30 pixels and leaves 22 clear.
  pack("ui/foot.png\t6x5:4x2+1+3\t-\tflat\t#ff0000\n");

  EXPECT_EQ(count("ui/foot.png", {1, 3, 4, 2}, 0xff0000ff), 8);
  EXPECT_EQ(count("ui/foot.png", {0, 0, 6, 5}, 0x00000000), 22);
}

TEST_F(ArtPacker, WritesSheetsInTheFormsOfOtherPackers) {
  // The kept rectangle is measured in the bordered frame: a border of 2 moves the painted area
  // from {1,3} to {3,5}. Untrimmed, the whole frame is kept, 6+4 by 5+4.
  const struct {
    art::SheetForm form;
    engine::Rect kept;
  } cases[] = {
      {{}, {0, 0, 6, 5}},
      {{.border = 2}, {0, 0, 10, 9}},
      {{.border = 2, .trimmed = true}, {3, 5, 4, 2}},
      {{.border = 2, .trimmed = true, .turned = true}, {3, 5, 4, 2}},
      {{.trimmed = true, .turned = true}, {1, 3, 4, 2}},
      // Its exact offset is {0,-1.5}, which whole pixels cannot say.
      {{.border = 2, .trimmed = true, .turned = true, .wholeOffsets = true}, {3, 5, 4, 2}},
      {{.border = 2, .trimmed = true, .wholeOffsets = true}, {3, 5, 4, 2}},
  };
  for (const auto& [form, kept] : cases) {
    pack("foot.png\t6x5:4x2+1+3\tone\tflat\t#ff0000\n", "", form);
    const engine::SpriteSheet sheet = sdl::readSheet({(folder_ / "out/one.plist").string(), (folder_ / "out/one.png").string()});
    // Has to be an ASSERT, as the next line takes the first frame.
    ASSERT_EQ(sheet.size(), 1);
    const engine::SpriteFrame& frame = sheet[0].frame;
    EXPECT_EQ(frame.size, (engine::Size{6.f + 2 * form.border, 5.f + 2 * form.border})) << form.border << form.trimmed << form.turned;
    EXPECT_EQ(frame.kept, kept) << form.border << form.trimmed << form.turned << form.wholeOffsets;
    EXPECT_EQ(frame.rotated, form.turned);
    std::ostringstream list;
    list << std::ifstream(folder_ / "out/one.plist").rdbuf();
    if (form.trimmed) {
      // The offset runs from the frame's centre to the kept area's, with y upwards: 4.5 - (5 + 1)
      // = -1.5 with the border, and 2.5 - 4 = -1.5 without. Whole offsets drop the half, and the
      // kept rectangle read back must still be exact.
      EXPECT_THAT(list.str(), HasSubstr(form.wholeOffsets ? "<string>{0,-1}</string>" : "<string>{0,-1.5}</string>"));
    }
    // What the frame keeps is the painted area and, untrimmed, its clear margin.
    const engine::Rect area = sdl::textureArea(frame);
    // SDL_Rect holds ints, and braces do not allow a float to be narrowed without a cast.
    const auto whole = [](float number) { return static_cast<int>(number); };
    EXPECT_EQ(count("one.png", {whole(area.x), whole(area.y), whole(area.width), whole(area.height)}, 0xff0000ff), 8);
  }
}

TEST_F(ArtPacker, GivesALayoutItsOwnPictureInASheetOfItsOwn) {
  // An "@" names a layout instead of a sheet. The second table's green picture replaces the red
  // one for those layouts alone, under the same key, so the common sheet must still show red.
  pack("shared.png\t3x2\tone\tflat\t#ff0000\n", "shared.png\t3x2\t@rowLayout,@otherLayout\tflat\t#00ff00\n");

  EXPECT_EQ(count("one.png", place("one", "shared.png"), 0xff0000ff), 6);
  for (const std::string layout : {"rowLayout", "otherLayout"}) {
    const std::string sheet = "layouts/" + layout;
    EXPECT_EQ(count(sheet + ".png", place(sheet, "shared.png"), 0x00ff00ff), 6) << layout;
  }
  EXPECT_FALSE(fs::exists(folder_ / "out/rowLayout.plist"));
}

// The first file that cannot be written stops the packer, which names it with the cause; what it wrote before is whole, and it
// leaves nothing else behind.
TEST_F(ArtPacker, AFileThatCannotBeWrittenStopsItInOneLine) {
  write("a.tsv", "first.png\t2x2\tone\tflat\nui/loose.png\t2x2\t-\tflat\n");
  for (const test::FailingPlace::Kind kind : test::FailingPlace::all) {
    const test::FailingPlace place(kind, "one.png");
    SCOPED_TRACE(place.file().string() + ": " + place.cause());
    // A kind of failure that cannot be set up on this machine is printed and passed over, so that
    // it does not count as a failure of the packer.
    if (place.unavailable()) {
      std::cout << "A case is left out: " << *place.unavailable() << '\n';
      continue;
    }
    // Taken before packing, because the place may hold entries of its own, which the check for
    // leftovers below must not blame on the packer.
    const std::vector<std::string> before = place.names();
    EXPECT_THAT(
        [&] {
          art::pack({{folder_ / "a.tsv"}, folder_ / "styles", folder_ / "sheets.txt", place.folder()});
        },
        ThrowsMessage<std::runtime_error>(
            testing::AllOf(StartsWith("cannot write \"" + place.folder().string() + "/"), EndsWith("\": " + place.cause()))));
    for (const auto& entry : fs::recursive_directory_iterator(place.folder())) {
      const std::string name = entry.path().filename().string();
      if (std::ranges::find(before, name) != before.end() || entry.is_directory()) continue;
      EXPECT_FALSE(name.ends_with(".part")) << name;
      EXPECT_GT(entry.file_size(), 0) << name;
    }
    // Where a file stood at the failing path beforehand, it must keep its old contents to the
    // byte.
    if (place.old()) {
      std::ostringstream kept;
      kept << std::ifstream(place.file(), std::ios::binary).rdbuf();
      EXPECT_EQ(kept.str(), *place.old());
    }
  }
}

TEST_F(ArtPacker, NamesTheFileAndTheLineOfAFault) {
  // Each row is paired with a piece of text that the message must hold besides the table and line.
  // Several rows clash with first.png of the first table, which is 2x2 and in the sheet "one".
  const std::pair<std::string, std::string> cases[] = {
      {"first.png\t2x2\tother\tflat", "a.tsv:1"},
      {"x.png 2x2 one flat", "one tab"},
      {"x.png\t2x0\tone\tflat", "\"2x0\""},
      {"x.png\t2.5x2\tone\tflat", "\"2.5x2\""},
      {"x.png\t2x2\t-\tflat", "sheet's name"},
      {"x.png\t2x2\tone,one\tflat", "twice"},
      {"ui/x.png\t2x2\tone\tflat", "loose"},
      {"ui/../x.png\t2x2\t-\tflat", "under ui/"},
      {"x.png\t2x2\tone\tflat+marble", "no style \"marble\""},
      {"x.png\t2x2\tone\tfaulty", "faulty.svg"},
      {"x.png\t2x2\tone\tflat:hover", "\"hover\""},
      {"x.png\t2x2\tone\tflat\t标题", "#rrggbb"},
      {"x.png\t2x2\tone\tflat\t#000000+#ffffff", "more tints"},
      {"x.png\t4x4:2x2+3+0\tone\tflat", "painted area \"2x2+3+0\""},
      {"x.png\t4x4:2x2\tone\tflat", "painted area"},
      {"x.png\t4x4:2x2+1+1:1x1+0+0\tone\tflat", "\"4x4:2x2+1+1:1x1+0+0\""},
      {"first.png\t2x2\t@row,other\tflat", "not both"},
      {"first.png\t2x2\t@\tflat", "layout's name"},
      {"first.png\t2x2\t@row,@row\tflat", "twice"},
      {"first.png\t2x3\t@row\tflat", "as large"},
      {"x.png\t2x2\t@row\tflat", "no picture is replaced"},
  };
  for (const auto& fault : cases) {
    EXPECT_THAT([&] { pack("first.png\t2x2\tone\tflat\n", "# remark\n\n" + fault.first); },
                ThrowsMessage<std::runtime_error>(testing::AllOf(HasSubstr("b.tsv:3: "), HasSubstr(fault.second))))
        << fault.first;
  }
}

/// Every file under the folder, by its path inside it.
std::map<std::string, std::string> filesUnder(const fs::path& folder) {
  // The ordered map with relative paths lets two folders be compared with ==, and walked side by
  // side to find where they part. Empty folders do not show in it.
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::ostringstream contents;
    contents << std::ifstream(entry.path(), std::ios::binary).rdbuf();
    files[fs::relative(entry.path(), folder).string()] = contents.str();
  }
  return files;
}

/// The packer, started as a process of its own.
pid_t startPacker(const std::vector<std::string>& arguments) {
  // The arguments are only pointed to, which is enough because the caller's strings outlive the
  // spawn. The list must end in a null pointer, and posix_spawn takes char* though it does not
  // change the text.
  std::vector<char*> argv{const_cast<char*>(ART_PACKER)};
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  pid_t packer = 0;
  // posix_spawn returns the error's number itself, so anything but 0 is a failure.
  if (posix_spawn(&packer, ART_PACKER, nullptr, nullptr, argv.data(), environ) != 0) throw std::runtime_error("cannot start the packer");
  return packer;
}

// Blocks until the process ends, and also reaps it, so it can be asked once for each process. An
// end by a signal counts as failure, as does any exit code but 0.
bool succeeded(pid_t process) {
  int status = 0;
  return waitpid(process, &status, 0) == process && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A standard output that no one reads any more fails what a tool writes there in its one line, and with failure, where the signal
// that the write raises would end the tool unheard.
TEST(ToolsRun, ToAStandardOutputThatNoOneReadsEachFailsInOneLine) {
  const test::ArtFolder folder;
  const std::string a = folder / "a";
  const std::string b = folder / "b";
  fs::create_directories(a);
  fs::create_directories(b);
  const std::string lost = "cannot write to standard output: " + std::string(std::strerror(EPIPE)) + "\n";
  const struct {
    const char* program;
    std::vector<std::string> arguments;
    std::pair<std::string, std::string> end;
  } cases[] = {
      {ART_PACKER, {"--help"}, {"exited with 1", "art-packer: " + lost}},
      {PICTURE_DIFF, {"--help"}, {"exited with 1", "picture-diff: " + lost}},
      {PICTURE_DIFF, {a, b}, {"exited with 1", "picture-diff: " + lost}},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(std::string(each.program) + " " + each.arguments.front());
    // Compares both how the program ended and all that it said on standard error, so an extra line
    // fails the test as well.
    EXPECT_EQ(support::runToAPipeLeft(each.program, each.arguments), each.end);
  }
}

// Packers that start together on a busy machine paint what one paints alone, to the byte, in every form. The pictures are small and
// many, so that the packers' threads meet at their first pictures; the emblems are soft-edged, which shows how they were blended.
TEST(ArtPackerRuns, WriteTheSameBytesHoweverManyRunAtOnce) {
  const test::ArtFolder folder;
  fs::create_directories(folder.path() / "styles");
  folder.write("styles/ground.svg",
               R"(<svg width="{w}" height="{h}" data-tint="#604020" data-caption="0 0 {w} {h}"><rect x="1.5" y="1.5" )"
               R"(width="{w-3}" height="{h-3}" rx="{s/4}" fill="{tint}" fill-opacity="0.8" stroke="{tint+40}"/></svg>)");
  folder.write("styles/ring.svg", R"(<svg width="{w}" height="{h}" data-tint="#e8452e"><circle cx="{w/2}" cy="{h/2}" r="{s*0.4}" )"
                                  R"(fill="none" stroke="{tint}" stroke-width="{s/7}" stroke-opacity="0.7"/></svg>)");
  // Loose files and frames in one sheet or two, some pressed and some lettered.
  std::string table;
  // Of the 48 rows, 12 are loose files, 12 go in both sheets and 24 in "two" alone. Row 9, for
  // example, is f9.png, 14x14, in "two", pressed as 9 % 3 is 0, and lettered as 9 % 8 is 1.
  for (int index = 0; index < 48; ++index) {
    const std::string side = std::to_string(14 + index % 9);
    const bool loose = index % 4 == 0;
    table += (loose ? "ui/f" : "f") + std::to_string(index) + ".png\t" + side + 'x' + side + '\t' +
             (loose            ? "-"
              : index % 2 == 0 ? "one,two"
                               : "two") +
             "\tground+ring" + (index % 3 == 0 ? ":pressed" : "") + "\t-+#30a0f0" + (index % 8 == 1 ? "\t甲" : "") + '\n';
  }
  folder.write("frames.tsv", table);

  const std::vector<std::vector<std::string>> forms{
      {},
      {"--clear"},
      {"--border", "2"},
      {"--border", "2", "--trimmed"},
      {"--border", "2", "--turned"},
      {"--border", "2", "--turned", "--trimmed"},
      {"--border", "2", "--turned", "--trimmed", "--whole-offsets"},
  };
  constexpr int rounds = 12;
  constexpr int atOnce = 8;
  for (const auto& form : forms) {
    const std::string formName = form.empty() ? "plain" : testing::PrintToString(form);
    // The form's options come last, and only the output folder differs between runs, so any
    // difference in the bytes comes from the running itself.
    const auto arguments = [&](const std::string& output) {
      std::vector<std::string> all{folder / "frames.tsv", "--styles", folder / "styles", "--out", folder / output};
      all.insert(all.end(), form.begin(), form.end());
      return all;
    };
    // The reference is made while nothing else runs, before the load starts. Each form writes over
    // the last one's files, whose names are the same.
    ASSERT_TRUE(succeeded(startPacker(arguments("alone")))) << formName;
    const auto expected = filesUnder(folder.path() / "alone");
    // Two sheets with a list and a picture each, and the 12 loose files. Without this, an empty
    // reference would match packers that wrote nothing.
    ASSERT_EQ(expected.size(), 2 * 2 + 12U) << formName;

    // Every core is kept busy while they run.
    std::vector<std::jthread> load(std::max(1U, std::thread::hardware_concurrency()));
    for (std::jthread& busy : load) {
      // A jthread asks its thread to stop and joins it when destroyed, so the load ends with each
      // form, even when an ASSERT leaves the test early.
      busy = std::jthread([](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
        }
      });
    }
    int differing = 0;
    std::string firstFault;
    for (int round = 0; round < rounds; ++round) {
      std::vector<pid_t> packers;
      // All are started before the first is waited for; waiting in this loop would run them one
      // after another.
      for (int run = 0; run < atOnce; ++run) packers.push_back(startPacker(arguments("run" + std::to_string(run))));
      // count_if visits every packer, even after a failure, so all have ended before their files
      // are read.
      const auto failed = std::ranges::count_if(packers, [](pid_t packer) { return !succeeded(packer); });
      ASSERT_EQ(failed, 0) << formName;
      for (int run = 0; run < atOnce; ++run) {
        const fs::path output = folder.path() / ("run" + std::to_string(run));
        const auto written = filesUnder(output);
        if (written != expected) {
          // Finds the first entry of the reference that has no equal at the same position. If
          // there is none, the run wrote everything expected and something more.
          const auto mismatch = std::ranges::mismatch(expected, written).in1;
          if (differing++ == 0) firstFault = mismatch == expected.end() ? "a file too many" : mismatch->first;
        }
        // The next round uses the same folder names, and files left here could hide one that it
        // fails to write.
        fs::remove_all(output);
      }
    }
    // Checked once per form, over its 12 * 8 = 96 runs, so the message tells how often the bytes
    // differ and not merely that they do.
    EXPECT_EQ(differing, 0) << formName << ": " << differing << " of " << rounds * atOnce << " runs differ from a run alone, the first in "
                            << firstFault;
  }
}

}  // namespace
