#include "platform/sdl/whole_file.h"

#include <SDL_image.h>
#include <gmock/gmock.h>

#include <iostream>

#include "platform/sdl/errors.h"
#include "platform/sdl/handles.h"
#include "support/art_folder.h"
#include "support/failing_place.h"

namespace test {
namespace {

namespace fs = std::filesystem;
using testing::StrEq;
using testing::ThrowsMessage;

sdl::SurfaceHandle stripes(int width, int height) {
  sdl::SurfaceHandle picture(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
  auto* pixels = static_cast<Uint32*>(picture->pixels);
  for (int index = 0; index < width * height; ++index) pixels[index] = static_cast<Uint32>(index * 2654435761U);
  return picture;
}

TEST(WholeFile, IsWrittenWholeOverWhatWasThereThroughALinkAndKeepsItsPermissions) {
  const ArtFolder folder;
  const fs::path file = folder.path() / "file";
  sdl::writeWholeFile(file, "first");
  EXPECT_EQ(folder.read("file"), "first");
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
  sdl::writeWholeFile(file, "second, longer");
  EXPECT_EQ(folder.read("file"), "second, longer");
  EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);

  fs::create_symlink("file", folder.path() / "link");
  sdl::writeWholeFile(folder.path() / "link", "third");
  EXPECT_TRUE(fs::is_symlink(folder.path() / "link"));
  EXPECT_EQ(folder.read("file"), "third");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 2);
}

TEST(WholeFile, APictureIsTheImageLibrarysOwn) {
  const ArtFolder folder;
  const sdl::SurfaceHandle picture = stripes(300, 200);
  IMG_SavePNG(picture.get(), (folder / "theirs.png").c_str());
  sdl::saveImage(folder.path() / "ours.png", *picture);
  EXPECT_EQ(folder.read("ours.png"), folder.read("theirs.png"));
  IMG_SaveJPG(picture.get(), (folder / "theirs.jpg").c_str(), 80);
  sdl::saveImage(folder.path() / "ours.jpg", *picture, 80);
  EXPECT_EQ(folder.read("ours.jpg"), folder.read("theirs.jpg"));
}

// Each place fails the write at another step: opening, writing, or taking the name.
TEST(WholeFile, AFileThatCannotBeWrittenIsNamedWithItsCauseAndLeftAsItWas) {
  const std::string bytes(64 << 10, 'x');
  const sdl::SurfaceHandle picture = stripes(256, 256);
  for (const FailingPlace::Kind kind : FailingPlace::all) {
    for (const bool asPicture : {false, true}) {
      const FailingPlace place(kind, "saved.png");
      SCOPED_TRACE(place.file().string() + ": " + place.cause());
      if (place.unavailable()) {
        std::cout << "A case is left out: " << *place.unavailable() << '\n';
        break;
      }
      const std::vector<std::string> before = place.names();
      const auto write = [&] {
        if (asPicture) {
          sdl::saveImage(place.file(), *picture);
        } else {
          sdl::writeWholeFile(place.file(), bytes);
        }
      };
      EXPECT_THAT(write,
                  ThrowsMessage<std::runtime_error>(StrEq("cannot write " + sdl::quote(place.file().string()) + ": " + place.cause())));
      EXPECT_EQ(place.names(), before);
      if (place.old()) {
        std::ostringstream kept;
        kept << std::ifstream(place.file(), std::ios::binary).rdbuf();
        EXPECT_EQ(kept.str(), *place.old());
      }
    }
  }
  EXPECT_TRUE(fs::is_character_file("/dev/full"));
}

}  // namespace
}  // namespace test
