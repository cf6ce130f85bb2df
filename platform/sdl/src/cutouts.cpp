#include "platform/sdl/cutouts.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/sdl/image.h"
#include "platform/sdl/pixels.h"

namespace sdl {
namespace {

using engine::SpriteFrame;
using engine::Transform;
using engine::Vec2;

/// From the sheet's pixels to the picture's, with what the sheet holds at `keptAt` in the picture.
Transform sheetToPictureWith(const SpriteFrame& frame, Vec2 keptAt) {
  if (!frame.rotated) return Transform::translation(keptAt - frame.origin);
  // Turned a quarter clockwise, the picture's top runs down the right of its area in the sheet.
  return {.a = 0, .b = -1, .c = 1, .d = 0, .tx = keptAt.x - frame.origin.y, .ty = frame.origin.x + frame.kept.height + keptAt.y};
}

/// Where the pixels that the sheet holds go in the picture. Packers round a trimmed frame's offset to whole pixels, which can
/// leave what was kept half a pixel off, or half a pixel past the picture's edge: it is put at the nearest whole place inside.
Vec2 wholePlaceOf(const SpriteFrame& frame, int width, int height) {
  const auto place = [](float kept, float keptLength, int length) {
    return std::clamp(std::round(kept), 0.f, std::max(0.f, static_cast<float>(length) - keptLength));
  };
  return {place(frame.kept.x, frame.kept.width, width), place(frame.kept.y, frame.kept.height, height)};
}

/// From the picture to a texture that holds it as `orientation` lays it down, whose size this gives.
Transform layingDown(Orientation orientation, int& width, int& height) {
  Transform map;
  if (orientation.transposed) {
    std::swap(width, height);
    map = Transform{.a = 0, .b = 1, .c = 1, .d = 0};
  }
  if (orientation.mirrorX) map = Transform{.a = -1, .tx = static_cast<float>(width)} * map;
  if (orientation.mirrorY) map = Transform{.d = -1, .ty = static_cast<float>(height)} * map;
  return map;
}

/// Gives each wholly transparent pixel the colour of the visible ones around it, each counted by its alpha, and black where
/// none is. Filtering reads a pixel only with its neighbours, so the colour that a file kept in its invisible pixels no longer
/// shows at the edges of what is visible.
void colourInvisible(std::vector<std::uint32_t>& pixels, int width, int height) {
  const auto alphaOf = [](std::uint32_t pixel) { return pixel >> 24; };
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      std::uint32_t& pixel = pixels[static_cast<std::size_t>(y) * width + x];
      if (alphaOf(pixel) != 0) continue;
      // A pixel coloured here stays transparent, and so counts for none of those that follow.
      std::array<std::uint32_t, 3> sums{};
      std::uint32_t weight = 0;
      for (int nearY = std::max(0, y - 1); nearY <= std::min(height - 1, y + 1); ++nearY) {
        for (int nearX = std::max(0, x - 1); nearX <= std::min(width - 1, x + 1); ++nearX) {
          const std::uint32_t near = pixels[static_cast<std::size_t>(nearY) * width + nearX];
          const std::uint32_t alpha = alphaOf(near);
          for (std::size_t channel = 0; channel < sums.size(); ++channel) sums[channel] += alpha * (near >> (16 - 8 * channel) & 0xFF);
          weight += alpha;
        }
      }
      pixel = 0;
      if (weight == 0) continue;
      for (std::size_t channel = 0; channel < sums.size(); ++channel) pixel |= (sums[channel] + weight / 2) / weight << (16 - 8 * channel);
    }
  }
}

/// Whether all pixels have the same colour, as a text's do: then those that filtering reads beside visible ones have it already.
bool isOfOneColour(const std::vector<std::uint32_t>& pixels) {
  return std::ranges::all_of(pixels, [&](std::uint32_t pixel) { return ((pixel ^ pixels[0]) & 0xFFFFFF) == 0; });
}

/// The same for an area of an image. Each row is read whole, which is quicker than stopping at the first pixel that differs.
bool isOfOneColour(const Image& image, SDL_Rect area) {
  const std::uint32_t first = image.row(area.y)[area.x];
  for (int y = area.y; y < area.y + area.h; ++y) {
    std::uint32_t differs = 0;
    for (const std::uint32_t pixel : image.row(y).subspan(area.x, area.w)) differs |= pixel ^ first;
    if ((differs & 0xFFFFFF) != 0) return false;
  }
  return true;
}

Cutout cut(SDL_Renderer& renderer, const Image& image, SDL_Rect area, const SpriteFrame& frame, Orientation orientation) {
  // The picture is at least as large as what the sheet holds of it.
  const auto lengthOf = [](float picture, int kept) { return std::max(wholePixels(std::ceil(picture)), kept); };
  const int pictureWidth = lengthOf(frame.size.width, frame.rotated ? area.h : area.w);
  const int pictureHeight = lengthOf(frame.size.height, frame.rotated ? area.w : area.h);
  Cutout cutout{.width = pictureWidth, .height = pictureHeight};
  const Transform toCutout = layingDown(orientation, cutout.width, cutout.height);
  cutout.fromSheet = toCutout * sheetToPicture(frame);
  const Transform place = toCutout * sheetToPictureWith(frame, wholePlaceOf(frame, pictureWidth, pictureHeight));

  const auto texture = [&](const void* pixels, int pitch) {
    cutout.texture.reset(orThrow(SDL_CreateTexture(&renderer, Image::format, SDL_TEXTUREACCESS_STATIC, cutout.width, cutout.height),
                                 "cannot make a texture"));
    SDL_UpdateTexture(cutout.texture.get(), nullptr, pixels, pitch);
    SDL_SetTextureBlendMode(cutout.texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(cutout.texture.get(), SDL_ScaleModeLinear);
    return std::move(cutout);
  };
  const bool asItIs = place.a == 1 && place.b == 0 && place.c == 0 && place.d == 1;
  // A picture that fills its cutout as it lies, in one colour throughout as a text's does, goes to the texture as it is.
  if (asItIs && cutout.width == area.w && cutout.height == area.h && isOfOneColour(image, area))
    return texture(image.row(area.y).data() + area.x, image.pitch());

  // The trimmed margin stays transparent.
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(cutout.width) * cutout.height);
  for (int y = area.y; y < area.y + area.h; ++y) {
    const std::span<const std::uint32_t> row = image.row(y);
    if (asItIs) {
      const Vec2 to = place({area.x + 0.5f, y + 0.5f});
      std::copy_n(row.begin() + area.x, area.w,
                  pixels.begin() + static_cast<std::ptrdiff_t>(to.y) * cutout.width + static_cast<std::ptrdiff_t>(to.x));
      continue;
    }
    for (int x = area.x; x < area.x + area.w; ++x) {
      const Vec2 to = place({x + 0.5f, y + 0.5f});
      pixels[static_cast<std::size_t>(to.y) * cutout.width + static_cast<std::size_t>(to.x)] = row[x];
    }
  }
  if (!isOfOneColour(pixels)) colourInvisible(pixels, cutout.width, cutout.height);
  return texture(pixels.data(), cutout.width * static_cast<int>(sizeof pixels[0]));
}

}  // namespace

Transform sheetToPicture(const SpriteFrame& frame) { return sheetToPictureWith(frame, {frame.kept.x, frame.kept.y}); }

const Cutout* Cutouts::find(const SpriteFrame& frame, Orientation orientation) {
  const auto* image = dynamic_cast<const Image*>(frame.texture.get());
  if (!image) return nullptr;
  const engine::Rect bounds{0, 0, static_cast<float>(image->width()), static_cast<float>(image->height())};
  const engine::Rect held = bounds.intersection(textureArea(frame));
  if (held.width < 1 || held.height < 1) return nullptr;
  const SDL_Rect area{static_cast<int>(held.x), static_cast<int>(held.y), static_cast<int>(held.width), static_cast<int>(held.height)};

  Entry& entry = entries_[{reinterpret_cast<std::uintptr_t>(image), area.x, area.y, area.w, area.h, frame.rotated, frame.size.width,
                           frame.size.height, frame.kept.x, frame.kept.y, orientation}];
  // An entry is new, or was made for an earlier image at the same address.
  if (entry.image.expired()) entry = {frame.texture, cut(renderer_, *image, area, frame, orientation)};
  return &entry.cutout;
}

void Cutouts::dropOrphans() {
  std::erase_if(entries_, [](const auto& entry) { return entry.second.image.expired(); });
}

}  // namespace sdl
