#include "platform/sdl/ink_blend.h"

#include <gmock/gmock.h>

#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace {

using sdl::InkBlend;
using sdl::Tint;

/// An XRGB8888 surface of the pixels, `width` a row, but for a margin of so many pixels on each side, which lie beside it in memory.
struct Target {
  Target(std::vector<std::uint32_t> from, int width, int margin = 0)
      : pixels(std::move(from)),
        surface(SDL_CreateRGBSurfaceWithFormatFrom(pixels.data() + std::ptrdiff_t{margin} * (width + 2 * margin) + margin, width,
                                                   static_cast<int>(pixels.size()) / (width + 2 * margin) - 2 * margin, 32,
                                                   (width + 2 * margin) * 4, SDL_PIXELFORMAT_XRGB8888)) {}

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

/// A band of alphas, `width` a row, whose top-left lies at (x, y) on the target.
struct Band {
  int x = 0;
  int y = 0;
  int width = 0;
  std::vector<std::uint8_t> alpha;

  int height() const { return static_cast<int>(alpha.size()) / width; }
};

/// Blends the bands in turn within the clip, and has the renderer draw their white pictures through the tint on a copy of the same
/// pixels: the two must be alike, to the bit.
void expectAsTheRenderer(const InkBlend& blend, Tint tint, const std::vector<std::uint32_t>& pixels, int width, const SDL_Rect& clip,
                         const std::vector<Band>& bands, int margin = 0) {
  Target mine(pixels, width, margin);
  Target theirs(pixels, width, margin);
  const sdl::RendererHandle renderer(SDL_CreateSoftwareRenderer(theirs.surface.get()));
  SDL_RenderSetClipRect(renderer.get(), &clip);
  for (const Band& band : bands) {
    blend.blend(*mine.surface, clip, band.x, band.y, band.width, band.height(), band.alpha.data());

    std::vector<std::uint32_t> picture;
    for (const std::uint8_t each : band.alpha) picture.push_back(std::uint32_t{each} << 24 | 0xFFFFFF);
    const sdl::TextureHandle texture(
        SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, band.width, band.height()));
    SDL_UpdateTexture(texture.get(), nullptr, picture.data(), band.width * 4);
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(texture.get(), tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture.get(), tint.a);
    const SDL_Rect onTarget{band.x, band.y, band.width, band.height()};
    SDL_RenderCopy(renderer.get(), texture.get(), nullptr, &onTarget);
    SDL_RenderFlush(renderer.get());
  }
  const auto stride = static_cast<std::size_t>(width + 2 * margin);
  for (std::size_t at = 0; at < pixels.size(); ++at) {
    const int x = static_cast<int>(at % stride) - margin;
    const int y = static_cast<int>(at / stride) - margin;
    ASSERT_EQ(mine.pixels[at], theirs.pixels[at]) << "at " << x << ", " << y << " of " << int{tint.r} << ' ' << int{tint.a};
    if (x < 0 || x >= width || y < 0 || y >= mine.surface->h) {
      ASSERT_EQ(mine.pixels[at], pixels[at]) << "at " << x << ", " << y;
    }
  }
}

/// Every byte of each pixel random, the unused one too.
std::vector<std::uint32_t> randomPixels(std::size_t count, std::mt19937& random) {
  std::vector<std::uint32_t> pixels(count);
  for (std::uint32_t& pixel : pixels) pixel = static_cast<std::uint32_t>(random());
  return pixels;
}

/// White at full opacity among them, which is no tint to the renderer: it blends it by a path of its own, which on one version of it
/// mixes the unused byte as a channel of 255 and on another as an alpha.
const Tint tints[] = {{255, 255, 255, 255}, {255, 255, 255, 200}, {250, 180, 40, 255},
                      {250, 180, 40, 140},  {0, 0, 0, 255},       {90, 255, 200, 1}};

/// The steps that this processor can take: the narrow ones, and the wide ones where it has them.
std::vector<InkBlend::Steps> stepsTaken() {
  std::vector steps{InkBlend::Steps::narrow};
  if (InkBlend::widest() == InkBlend::Steps::wide) steps.push_back(InkBlend::Steps::wide);
  return steps;
}

// What the blend gives, where bands of ink of every width lie at every place against the target's edges and the clip, is what the
// renderer draws of the same white pixels through the same tint, to the bit, whichever steps it takes.
TEST(InkBlend, GivesWhatTheRendererDrawsOfTheSamePixels) {
  for (const InkBlend::Steps steps : stepsTaken()) {
    std::mt19937 random(3);
    for (const Tint tint : tints) {
      const std::unique_ptr<InkBlend> blend = InkBlend::learn(tint, steps);
      // So that it is this blend, not the renderer's, that is compared, and its steps, not its tables.
      ASSERT_NE(blend, nullptr) << int{tint.r} << ' ' << int{tint.a};
      EXPECT_EQ(blend->steps(), steps) << int{tint.r} << ' ' << int{tint.a};
      EXPECT_EQ(InkBlend::of(tint), InkBlend::of(tint));
      ASSERT_NE(InkBlend::of(tint), nullptr);
      EXPECT_EQ(InkBlend::of(tint)->steps(), InkBlend::widest()) << int{tint.r} << ' ' << int{tint.a};

      std::vector<Band> bands;
      for (int band = 0; band < 40; ++band) {
        const int width = 1 + band * 7 % 43;
        const int height = 1 + band % 5;
        bands.push_back({band * 13 % 100 - 8, band * 5 % 66 - 3, width, inkOf(static_cast<std::size_t>(width) * height, random)});
      }
      expectAsTheRenderer(*blend, tint, randomPixels(97 * 61, random), 97, {2, 1, 90, 57}, bands);
    }
  }
}

// Rows whose blank runs begin, end or lie across the places where a stride of eight or sixteen pixels ends, and rows of lengths
// that are not a whole number of strides, each pixel after a blank one or an inked one.
TEST(InkBlend, MixesEveryPixelOfAStrideThatHoldsInkAndNoneOfABlankOne) {
  struct Row {
    int length;
    /// The first and last of each inked run, the rest blank.
    std::vector<std::pair<int, int>> inked;
  };
  const Row rows[] = {
      {40, {}},        {40, {{0, 0}}},   {40, {{39, 39}}}, {40, {{15, 16}}}, {40, {{7, 8}, {31, 32}}}, {64, {{0, 5}, {40, 63}}},
      {33, {{0, 32}}}, {33, {{32, 32}}}, {31, {{16, 30}}}, {17, {{8, 8}}},   {23, {{0, 2}, {20, 22}}}, {50, {{1, 1}, {24, 24}, {48, 49}}},
      {7, {{0, 6}}},
  };
  for (const InkBlend::Steps steps : stepsTaken()) {
    std::mt19937 random(5);
    for (const Tint tint : tints) {
      const std::unique_ptr<InkBlend> blend = InkBlend::learn(tint, steps);
      ASSERT_NE(blend, nullptr);
      EXPECT_EQ(blend->steps(), steps) << int{tint.r} << ' ' << int{tint.a};
      std::vector<Band> bands;
      int y = 0;
      for (const Row& row : rows) {
        std::vector<std::uint8_t> alpha(static_cast<std::size_t>(row.length));
        for (const auto& [first, last] : row.inked) {
          for (int at = first; at <= last; ++at) alpha[static_cast<std::size_t>(at)] = static_cast<std::uint8_t>(1 + random() % 255);
        }
        // Both at the target's left edge and off it, so that rows start at places of both kinds.
        bands.push_back({0, y++, row.length, alpha});
        bands.push_back({3, y++, row.length, alpha});
      }
      expectAsTheRenderer(*blend, tint, randomPixels(std::size_t{80} * static_cast<std::size_t>(y), random), 80, {0, 0, 80, y}, bands);
    }
  }
}

// A clip that reaches past the target, on any side or all, blends within the target alone: nothing of the memory beside it, which
// holds the rows before and after it and the pixels past its ends, as where the target is a part of a larger picture.
TEST(InkBlend, BlendsWithinTheTargetWhateverTheClip) {
  constexpr int width = 61;
  constexpr int height = 23;
  constexpr int margin = 40;
  const SDL_Rect clips[] = {
      {0, 0, width + 30, height},
      {0, 0, width, height + 20},
      {-20, -9, width + 50, height + 30},
      {-20, 3, 30, 10},
      {40, 3, 60, 10},
      {5, -10, 30, 20},
      {5, 15, 30, 50},
      {-35, -30, 20, 20},
      {width + 2, 0, 20, height},
      {0, 0, width, height},
  };
  for (const InkBlend::Steps steps : stepsTaken()) {
    std::mt19937 random(7);
    for (const Tint tint : {Tint{250, 180, 40, 140}, Tint{}}) {
      const std::unique_ptr<InkBlend> blend = InkBlend::learn(tint, steps);
      ASSERT_NE(blend, nullptr);
      // Across each edge of the target, and at each corner, and over the whole of it.
      std::vector<Band> bands;
      for (const int x : {-30, -5, 20, width - 10, width + 3}) {
        for (const int y : {-25, -4, 8, height - 3, height + 2}) bands.push_back({x, y, 37, inkOf(37 * 9, random)});
      }
      bands.push_back({-8, -6, width + 16, inkOf(static_cast<std::size_t>(width + 16) * (height + 12), random)});
      for (const SDL_Rect& clip : clips) {
        SCOPED_TRACE(testing::Message() << clip.x << ", " << clip.y << ", " << clip.w << " by " << clip.h);
        const auto pixels = randomPixels(static_cast<std::size_t>(width + 2 * margin) * (height + 2 * margin), random);
        expectAsTheRenderer(*blend, tint, pixels, width, clip, bands, margin);
      }
    }
  }
}

// A process that gives up the wide steps mixes by the narrow ones from then on, in the blends that it learnt before too, and draws
// what the renderer draws as before. (Last, as it holds for the rest of the process.)
TEST(InkBlend, TakesTheNarrowStepsAloneOnceTheProcessGivesUpTheWideOnes) {
  const Tint tint{250, 180, 40, 140};
  const InkBlend* const before = InkBlend::of(tint);
  ASSERT_NE(before, nullptr);
  InkBlend::takeNarrowStepsOnly();
  EXPECT_EQ(InkBlend::widest(), InkBlend::Steps::narrow);
  EXPECT_EQ(before->steps(), InkBlend::Steps::narrow);
  EXPECT_EQ(InkBlend::of(tint), before);
  ASSERT_NE(InkBlend::of(Tint{}), nullptr);
  EXPECT_EQ(InkBlend::of(Tint{})->steps(), InkBlend::Steps::narrow);
  const std::unique_ptr<InkBlend> learnt = InkBlend::learn(tint, InkBlend::Steps::wide);
  ASSERT_NE(learnt, nullptr);
  EXPECT_EQ(learnt->steps(), InkBlend::Steps::narrow);

  std::mt19937 random(9);
  std::vector<Band> bands;
  for (int band = 0; band < 12; ++band) bands.push_back({band * 5 - 4, band * 3, 37, inkOf(37 * 4, random)});
  expectAsTheRenderer(*before, tint, randomPixels(std::size_t{64} * 40, random), 64, {0, 0, 64, 40}, bands);
}

}  // namespace
