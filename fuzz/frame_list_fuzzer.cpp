// Any bytes are either refused with a one-line cause, or give frames that can be drawn from a texture that may be loaded.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <stdexcept>

#include "engine/painter.h"
#include "platform/sdl/frame_list.h"
#include "platform/sdl/image.h"
#include "require.h"

namespace {

// Parses the input as a frame list, checks each frame's geometry, then paints it through a small
// node and checks the resulting corners. A std::runtime_error counts as a refusal; any other
// exception escapes and ends the run.
class Sliced final : public engine::Node {
 public:
  explicit Sliced(const engine::SpriteFrame& frame) : frame_(frame) {}

 private:
  void draw(engine::Painter& painter) const override { painter.nineSlice(frame_, {12, 13, 1, 1}, {130, 26}); }

  // Only a reference, so the frame must outlive the node; the loop's sheet does.
  const engine::SpriteFrame& frame_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    engine::Painter painter;
    for (const auto& [name, frame] : sdl::parseFrameList({reinterpret_cast<const char*>(data), size})) {
      constexpr float largest = sdl::Image::maxTextureSide;
      // A NaN size fails here too, since its comparisons are false.
      require(frame.size.width >= 1 && frame.size.height >= 1, "a frame is at least one pixel wide and high");
      require(frame.size.width <= largest && frame.size.height <= largest, "a frame is no larger than a texture may be");
      const engine::Rect area = sdl::textureArea(frame);
      // Size alone is not enough: 100 pixels wide at x 4000 ends at 4100, past 4096.
      require(area.x >= 0 && area.y >= 0 && area.maxX() <= largest && area.maxY() <= largest, "a frame lies in a texture that may be");
      require(frame.kept.x >= -1 && frame.kept.y >= -1 && frame.kept.maxX() <= frame.size.width + 1 &&
                  frame.kept.maxY() <= frame.size.height + 1,
              "what a frame keeps lies in its picture, give or take a pixel");
      for (const auto& item : painter.paint(Sliced(frame))) {
        // An item that is not a quad makes std::get throw std::bad_variant_access, which the catch
        // below does not take.
        for (const auto [x, y] : std::get<engine::Quad>(item).corners) require(std::isfinite(x) && std::isfinite(y), "corners are finite");
      }
    }
  } catch (const std::runtime_error& error) {
    require(!std::strchr(error.what(), '\n'), "the cause is one line");
  }
  return 0;
}
