#include "platform/sdl/cutouts.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/sdl/image.h"

namespace sdl {
namespace {

using engine::Transform;

/// The texels of border that a frame's cut-out has beyond each side of its area in the sheet: left, top, right, bottom.
std::array<int, 4> borderInSheet(const engine::SpriteFrame& frame) {
  const auto [left, top, right, bottom] = trimmedBorder(frame);
  const auto texels = [](float part) { return part > 0 ? 1 : 0; };
  // Turned a quarter clockwise, the picture's top is on the right.
  if (frame.rotated) return {texels(bottom), texels(left), texels(top), texels(right)};
  return {texels(left), texels(top), texels(right), texels(bottom)};
}

Cutout cut(SDL_Renderer& renderer, const Image& image, SDL_Rect area, Orientation orientation, std::array<int, 4> border) {
  const auto [left, top, right, bottom] = border;
  const SDL_Rect bordered{area.x - left, area.y - top, area.w + left + right, area.h + top + bottom};
  Cutout cutout{.width = bordered.w, .height = bordered.h};
  cutout.fromSheet = Transform::translation({-static_cast<float>(bordered.x), -static_cast<float>(bordered.y)});
  if (orientation.transposed) {
    std::swap(cutout.width, cutout.height);
    cutout.fromSheet = Transform{.a = 0, .b = 1, .c = 1, .d = 0} * cutout.fromSheet;
  }
  if (orientation.mirrorX) cutout.fromSheet = Transform{.a = -1, .tx = static_cast<float>(cutout.width)} * cutout.fromSheet;
  if (orientation.mirrorY) cutout.fromSheet = Transform{.d = -1, .ty = static_cast<float>(cutout.height)} * cutout.fromSheet;

  // The border stays wholly transparent.
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(bordered.w) * bordered.h);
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

std::array<float, 4> trimmedBorder(const engine::SpriteFrame& frame) {
  const engine::Rect& kept = frame.kept;
  const auto border = [](float margin) { return margin > 1.f / 64 ? std::min(margin, 1.f) : 0; };
  return {border(kept.x), border(kept.y), border(frame.size.width - kept.maxX()), border(frame.size.height - kept.maxY())};
}

const Cutout* Cutouts::find(const engine::SpriteFrame& frame, Orientation orientation) {
  const auto* image = dynamic_cast<const Image*>(frame.texture.get());
  if (!image) return nullptr;
  const engine::Rect bounds{0, 0, static_cast<float>(image->width()), static_cast<float>(image->height())};
  const engine::Rect held = bounds.intersection(textureArea(frame));
  if (held.width < 1 || held.height < 1) return nullptr;
  const SDL_Rect area{static_cast<int>(held.x), static_cast<int>(held.y), static_cast<int>(held.width), static_cast<int>(held.height)};

  const std::array<int, 4> border = borderInSheet(frame);
  Entry& entry = entries_[{reinterpret_cast<std::uintptr_t>(image), area.x, area.y, area.w, area.h, orientation, border}];
  // An entry is new, or was made for an earlier image at the same address.
  if (entry.image.expired()) entry = {frame.texture, cut(renderer_, *image, area, orientation, border)};
  return &entry.cutout;
}

void Cutouts::dropOrphans() {
  std::erase_if(entries_, [](const auto& entry) { return entry.second.image.expired(); });
}

}  // namespace sdl
