// Any bytes are either refused with a one-line cause, or give frames that can be drawn.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <stdexcept>

#include "engine/painter.h"
#include "platform/sdl/frame_list.h"
#include "require.h"

namespace {

class Sliced final : public engine::Node {
 public:
  explicit Sliced(const engine::SpriteFrame& frame) : frame_(frame) {}

 private:
  void draw(engine::Painter& painter) const override { painter.nineSlice(frame_, {12, 13, 1, 1}, {130, 26}); }

  const engine::SpriteFrame& frame_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    engine::Painter painter;
    for (const auto& [name, frame] : sdl::parseFrameList({reinterpret_cast<const char*>(data), size})) {
      require(frame.size.width >= 0 && frame.size.height >= 0, "a frame's size is not negative");
      for (const auto& item : painter.paint(Sliced(frame))) {
        for (const auto [x, y] : std::get<engine::Quad>(item).corners) require(std::isfinite(x) && std::isfinite(y), "corners are finite");
      }
    }
  } catch (const std::runtime_error& error) {
    require(!std::strchr(error.what(), '\n'), "the cause is one line");
  }
  return 0;
}
