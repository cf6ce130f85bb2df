#include "platform/sdl/cutouts.h"

#include <utility>
#include <vector>

#include "platform/sdl/image.h"

namespace sdl {
namespace {

using engine::Transform;

Cutout cut(SDL_Renderer& renderer, const Image& image, SDL_Rect area, Orientation orientation) {
  Cutout cutout{.width = area.w, .height = area.h};
  cutout.fromSheet = Transform::translation({-static_cast<float>(area.x), -static_cast<float>(area.y)});
  if (orientation.transposed) {
    std::swap(cutout.width, cutout.height);
    cutout.fromSheet = Transform{.a = 0, .b = 1, .c = 1, .d = 0} * cutout.fromSheet;
  }
  if (orientation.mirrorX) cutout.fromSheet = Transform{.a = -1, .tx = static_cast<float>(cutout.width)} * cutout.fromSheet;
  if (orientation.mirrorY) cutout.fromSheet = Transform{.d = -1, .ty = static_cast<float>(cutout.height)} * cutout.fromSheet;

  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(area.w) * area.h);
  for (int y = area.y; y < area.y + area.h; ++y) {
    const std::span<const std::uint32_t> row = image.row(y);
    for (int x = area.x; x < area.x + area.w; ++x) {
      const engine::Vec2 to = cutout.fromSheet({x + 0.5f, y + 0.5f});
      pixels[static_cast<int>(to.y) * cutout.width + static_cast<int>(to.x)] = row[x];
    }
  }

  cutout.texture.reset(
      orThrow(SDL_CreateTexture(&renderer, Image::format, SDL_TEXTUREACCESS_STATIC, cutout.width, cutout.height), "cannot make a texture"));
  SDL_UpdateTexture(cutout.texture.get(), nullptr, pixels.data(), cutout.width * static_cast<int>(sizeof pixels[0]));
  SDL_SetTextureBlendMode(cutout.texture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(cutout.texture.get(), SDL_ScaleModeLinear);
  return cutout;
}

}  // namespace

const Cutout* Cutouts::find(const engine::SpriteFrame& frame, Orientation orientation) {
  const auto* image = dynamic_cast<const Image*>(frame.texture.get());
  if (!image) return nullptr;
  const engine::Rect bounds{0, 0, static_cast<float>(image->width()), static_cast<float>(image->height())};
  const engine::Rect held = bounds.intersection(textureArea(frame));
  if (held.width < 1 || held.height < 1) return nullptr;
  const SDL_Rect area{static_cast<int>(held.x), static_cast<int>(held.y), static_cast<int>(held.width), static_cast<int>(held.height)};

  Entry& entry = entries_[{reinterpret_cast<std::uintptr_t>(image), area.x, area.y, area.w, area.h, orientation}];
  // An entry is new, or was made for an earlier image at the same address.
  if (entry.image.expired()) entry = {frame.texture, cut(renderer_, *image, area, orientation)};
  return &entry.cutout;
}

void Cutouts::dropOrphans() {
  std::erase_if(entries_, [](const auto& entry) { return entry.second.image.expired(); });
}

}  // namespace sdl
