#include "platform/sdl/ink_blend.h"

#include <gmock/gmock.h>

#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace {

using sdl::InkBlend;
using sdl::Tint;

/// An XRGB8888 surface of the pixels.
struct Target {
  Target(std::vector<std::uint32_t> from, int width)
      : pixels(std::move(from)),
        surface(SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, static_cast<int>(pixels.size()) / width, 32, width * 4,
                                                   SDL_PIXELFORMAT_XRGB8888)) {}

  std::vector<std::uint32_t> pixels;
  sdl::SurfaceHandle surface;
};

/// Alphas in runs of blanks and of ink of many lengths, some of them full.
std::vector<std::uint8_t> inkOf(std::size_t count, std::mt19937& random) {
  std::vector<std::uint8_t> alpha(count);
  for (std::size_t at = 0; at < count;) {
    const bool blank = random() % 2 == 0;
    for (std::size_t end = std::min(count, at + random() % 20); at < end; ++at) {
      const auto value = static_cast<std::uint8_t>(random());
      alpha[at] = blank ? 0 : value % 3 == 0 ? 255 : value;
    }
  }
  return alpha;
}

// What the blend gives, where bands of ink of every width lie at every place against the target's edges and the clip, is what the
// renderer draws of the same white pixels through the same tint, to the bit.
TEST(InkBlend, GivesWhatTheRendererDrawsOfTheSamePixels) {
  const Tint tints[] = {{255, 255, 255, 255}, {255, 255, 255, 200}, {250, 180, 40, 255},
                        {250, 180, 40, 140},  {0, 0, 0, 255},       {90, 255, 200, 1}};
  std::mt19937 random(3);
  for (const Tint tint : tints) {
    const std::unique_ptr<InkBlend> blend = InkBlend::learn(tint);
    // So that it is this blend, not the renderer's, that is compared.
    ASSERT_NE(blend, nullptr) << int{tint.r} << ' ' << int{tint.a};
    EXPECT_EQ(InkBlend::of(tint), InkBlend::of(tint));
    EXPECT_NE(InkBlend::of(tint), nullptr);

    // Every byte of each pixel random, the unused one too.
    std::vector<std::uint32_t> pixels(97 * 61);
    for (std::uint32_t& pixel : pixels) pixel = static_cast<std::uint32_t>(random());
    Target mine(pixels, 97);
    Target theirs(pixels, 97);
    const sdl::RendererHandle renderer(SDL_CreateSoftwareRenderer(theirs.surface.get()));
    const SDL_Rect clip{2, 1, 90, 57};
    SDL_RenderSetClipRect(renderer.get(), &clip);
    for (int band = 0; band < 40; ++band) {
      const int width = 1 + band * 7 % 43;
      const int height = 1 + band % 5;
      const int x = band * 13 % 100 - 8;
      const int y = band * 5 % 66 - 3;
      const std::vector<std::uint8_t> alpha = inkOf(static_cast<std::size_t>(width) * height, random);
      blend->blend(*mine.surface, clip, x, y, width, height, alpha.data());

      std::vector<std::uint32_t> picture;
      for (const std::uint8_t each : alpha) picture.push_back(std::uint32_t{each} << 24 | 0xFFFFFF);
      const sdl::TextureHandle texture(
          SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height));
      SDL_UpdateTexture(texture.get(), nullptr, picture.data(), width * 4);
      SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
      SDL_SetTextureColorMod(texture.get(), tint.r, tint.g, tint.b);
      SDL_SetTextureAlphaMod(texture.get(), tint.a);
      const SDL_Rect onTarget{x, y, width, height};
      SDL_RenderCopy(renderer.get(), texture.get(), nullptr, &onTarget);
      SDL_RenderFlush(renderer.get());
    }
    EXPECT_EQ(mine.pixels, theirs.pixels) << int{tint.r} << ' ' << int{tint.a};
  }
}

}  // namespace
