#include "platform/sdl/ink_blend.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <exception>
#include <map>
#include <mutex>
#include <random>
#include <span>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <immintrin.h>
#endif

namespace sdl {
namespace {

/// An XRGB8888 surface's pixels, a row after another.
struct Pixels {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> values;

  std::uint32_t& at(int x, int y) { return values[static_cast<std::size_t>(y) * width + x]; }
  std::uint32_t at(int x, int y) const { return values[static_cast<std::size_t>(y) * width + x]; }
};

/// A copy of the picture of `alpha` (white, `width` a row) from `source` to `onTarget`, of the same size.
struct Copy {
  SDL_Rect source;
  SDL_Rect onTarget;
};

SurfaceHandle surfaceOf(Pixels& pixels) {
  SurfaceHandle surface(
      orThrow(SDL_CreateRGBSurfaceWithFormatFrom(pixels.values.data(), pixels.width, pixels.height, 32,
                                                 pixels.width * static_cast<int>(sizeof(std::uint32_t)), SDL_PIXELFORMAT_XRGB8888),
              "cannot make a surface to learn a blend on"));
  return surface;
}

/// What the renderer makes of `target` where it draws the copies, in turn, within `clip`.
Pixels drawnByTheRenderer(Tint tint, Pixels target, const Pixels& alpha, std::span<const Copy> copies, const SDL_Rect& clip) {
  const SurfaceHandle surface = surfaceOf(target);
  const RendererHandle renderer(orThrow(SDL_CreateSoftwareRenderer(surface.get()), "cannot make a renderer to learn a blend with"));
  const TextureHandle texture(
      orThrow(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, alpha.width, alpha.height),
              "cannot make a texture to learn a blend with"));
  std::vector<std::uint32_t> picture(alpha.values.size());
  for (std::size_t at = 0; at < picture.size(); ++at) picture[at] = alpha.values[at] << 24 | 0xFFFFFF;
  SDL_UpdateTexture(texture.get(), nullptr, picture.data(), alpha.width * static_cast<int>(sizeof(std::uint32_t)));
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  SDL_SetTextureColorMod(texture.get(), tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(texture.get(), tint.a);
  SDL_RenderSetClipRect(renderer.get(), &clip);
  for (const Copy& copy : copies) SDL_RenderCopy(renderer.get(), texture.get(), &copy.source, &copy.onTarget);
  SDL_RenderFlush(renderer.get());
  return target;
}

/// Pixels of every kind, blank ones in runs of many lengths, in a picture of its own and on a target of their own, copied at places
/// and widths that meet the target's edges and a clip's: what the blend gives is what the renderer gives.
bool isAsTheRendererDraws(const InkBlend& blend, Tint tint) {
  std::mt19937 random(11);
  Pixels alpha{256, 40, std::vector<std::uint32_t>(std::size_t{256} * 40)};
  for (std::size_t at = 0; at < alpha.values.size();) {
    const std::size_t run = std::min<std::size_t>(random() % 24, alpha.values.size() - at);
    const bool blank = random() % 2 == 0;
    for (std::size_t end = at + run; at < end; ++at) alpha.values[at] = blank ? 0 : random() % 256;
    if (at < alpha.values.size()) alpha.values[at++] = random() % 256;
  }
  Pixels target{301, 83, std::vector<std::uint32_t>(std::size_t{301} * 83)};
  for (std::uint32_t& pixel : target.values) pixel = static_cast<std::uint32_t>(random());
  const SDL_Rect clip{3, 2, 290, 77};
  std::vector<Copy> copies;
  int y = -5;
  for (const int width : {1, 2, 3, 7, 8, 9, 15, 16, 17, 31, 33, 64, 100, 255, 256}) {
    const int height = 1 + width % 11;
    const int sourceX = (width * 37) % (alpha.width - width + 1);
    copies.push_back({{sourceX, width % 29, width, height}, {width * 13 % 300 - 4, y, width, height}});
    y = (y + 9) % 86;
  }

  const Pixels drawn = drawnByTheRenderer(tint, target, alpha, copies, clip);
  const SurfaceHandle surface = surfaceOf(target);
  for (const Copy& copy : copies) {
    std::vector<std::uint8_t> part;
    for (int row = copy.source.y; row < copy.source.y + copy.source.h; ++row) {
      for (int column = copy.source.x; column < copy.source.x + copy.source.w; ++column)
        part.push_back(static_cast<std::uint8_t>(alpha.at(column, row)));
    }
    blend.blend(*surface, clip, copy.onTarget.x, copy.onTarget.y, copy.source.w, copy.source.h, part.data());
  }
  return drawn.values == target.values;
}

}  // namespace

std::unique_ptr<InkBlend> InkBlend::learn(Tint tint, Steps steps) {
  // Each alpha in a row of its own, over each value of each channel, the channels and the unused byte unalike.
  constexpr int side = 256;
  const auto redOf = [](int x) { return x; };
  const auto greenOf = [](int x) { return (x + 85) % side; };
  const auto blueOf = [](int x) { return (x + 170) % side; };
  Pixels alpha{side, side, std::vector<std::uint32_t>(std::size_t{side} * side)};
  Pixels target = alpha;
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      alpha.at(x, y) = static_cast<std::uint32_t>(y);
      const auto unused = static_cast<std::uint32_t>((x * 3 + y * 5 + 1) % side);
      target.at(x, y) = unused << 24 | static_cast<std::uint32_t>(redOf(x) << 16 | greenOf(x) << 8 | blueOf(x));
    }
  }
  const SDL_Rect whole{0, 0, side, side};
  const Copy copy{whole, whole};
  Pixels drawn = drawnByTheRenderer(tint, target, alpha, {&copy, 1}, whole);

  std::unique_ptr<InkBlend> blend(new InkBlend);
  for (int y = 0; y < side; ++y) {
    const std::size_t row = static_cast<std::size_t>(y) << 8;
    for (int x = 0; x < side; ++x) {
      const std::uint32_t before = target.at(x, y);
      const std::uint32_t after = drawn.at(x, y);
      blend->unused_[row | before >> 24] = static_cast<std::uint8_t>(after >> 24);
      blend->red_[row | redOf(x)] = static_cast<std::uint8_t>(after >> 16);
      blend->green_[row | greenOf(x)] = static_cast<std::uint8_t>(after >> 8);
      blend->blue_[row | blueOf(x)] = static_cast<std::uint8_t>(after);
    }
  }
  const auto leaves = [&](const Table& table) {
    for (std::size_t value = 0; value < side; ++value) {
      if (table[value] != value) return false;
    }
    return true;
  };
  const bool setsUnused =
      std::all_of(blend->unused_.begin(), blend->unused_.begin() + side, [&](std::uint8_t value) { return value == blend->unused_[0]; });
  if (leaves(blend->red_) && leaves(blend->green_) && leaves(blend->blue_)) {
    if (leaves(blend->unused_)) {
      blend->blank_ = Blank::kept;
    } else if (setsUnused) {
      blend->blank_ = Blank::setsUnused;
      blend->blankSets_ = std::uint32_t{blend->unused_[0]} << 24;
    }
  }
  blend->tint_ = tint;
  blend->steps_ = steps == Steps::wide ? widest() : Steps::narrow;
  // The first formula that gives what the renderer drew, if one does, mixes all but the last few pixels of a row.
  for (int kind = 0; kind < 48; ++kind) {
    blend->formula_ = Formula{.scalesAlpha = (kind & 1) != 0,
                              .divides = (kind & 2) != 0,
                              .unused = static_cast<Formula::Unused>(kind >> 4),
                              .blankIsKept = (kind & 4) != 0,
                              .fullIsTint = (kind & 8) != 0};
    // Each pixel mixed, blank ones too, which the formula may meet among others.
    Pixels mixed = target;
    const std::vector<std::uint8_t> alphas(alpha.values.begin(), alpha.values.end());
    const Blank blank = std::exchange(blend->blank_, Blank::mixed);
    blend->mixRow(alphas.data(), mixed.values.data(), static_cast<std::ptrdiff_t>(alphas.size()));
    blend->blank_ = blank;
    if (mixed.values == drawn.values) break;
    blend->formula_.reset();
  }
  if (!isAsTheRendererDraws(*blend, tint)) return nullptr;
  return blend;
}

namespace {

/// The blends that the process has learnt, by tint, and whether it has given up the wide steps.
struct Learnt {
  std::mutex guard;
  std::map<Tint, std::unique_ptr<InkBlend>> blends;
  std::atomic<bool> narrowOnly = false;
};

Learnt& learnt() {
  static Learnt blends;
  return blends;
}

}  // namespace

const InkBlend* InkBlend::of(Tint tint) {
  Learnt& known = learnt();
  const std::lock_guard lock(known.guard);
  if (const auto found = known.blends.find(tint); found != known.blends.end()) return found->second.get();
  // Those that the renderer's blend does not follow count too: only so many are ever tried.
  if (known.blends.size() == kept) return nullptr;
  try {
    return known.blends.emplace(tint, learn(tint)).first->second.get();
  } catch (const std::exception&) {
    // The renderer draws it as ever.
    return nullptr;
  }
}

void InkBlend::takeNarrowStepsOnly() {
  Learnt& known = learnt();
  const std::lock_guard lock(known.guard);
  known.narrowOnly = true;
  for (const auto& [tint, blend] : known.blends) {
    if (blend) blend->steps_ = Steps::narrow;
  }
}

void InkBlend::blend(SDL_Surface& target, const SDL_Rect& clip, int x, int y, int width, int height, const std::uint8_t* alpha) const {
  const SDL_Rect whole{0, 0, target.w, target.h};
  const SDL_Rect band{x, y, width, height};
  SDL_Rect within;
  SDL_Rect drawn;
  if (!SDL_IntersectRect(&clip, &whole, &within) || !SDL_IntersectRect(&band, &within, &drawn)) return;
  for (int row = drawn.y; row < drawn.y + drawn.h; ++row) {
    mixRow(alpha + static_cast<std::ptrdiff_t>(row - y) * width + (drawn.x - x),
           static_cast<std::uint32_t*>(target.pixels) + static_cast<std::ptrdiff_t>(row) * (target.pitch / 4) + drawn.x, drawn.w);
  }
}

namespace {

/// What mixing a row takes of the blend: the tint, what is done to a stride of blank pixels, and the formula's choices that are values
/// rather than steps.
struct Mixing {
  Tint tint;
  /// What the unused byte takes the share of in place of the tint's.
  short unused = 0;
  bool skipsBlank = false;
  bool setsUnusedOfBlank = false;
  std::uint32_t blankSets = 0;
};

/// The formula's choices that are steps, as bits, and mixers that take them as they are built.
struct Kind {
  bool scalesAlpha;
  bool divides;
  bool blankIsKept;
  bool fullIsTint;
};
constexpr Kind kindOf(int bits) { return {(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0, (bits & 8) != 0}; }

/// Mixes the whole strides of a row of `count` pixels and says how many pixels that was.
using Mixer = std::ptrdiff_t (*)(const Mixing& mixing, const std::uint8_t* alpha, std::uint32_t* pixels, std::ptrdiff_t count);

#if defined(__SSE2__)
/// The value divided by 255, for each of eight values of up to 65534.
__m128i by255(__m128i value) { return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(value, _mm_set1_epi16(1)), _mm_srli_epi16(value, 8)), 8); }

/// Does to eight pixels of blank alphas what the blend does to them, and says whether it did: passes over them, or sets their unused
/// bytes, keeping `kept` of each.
inline bool tookBlank(const Mixing& mixing, __m128i kept, __m128i sets, __m128i* eight) {
  if (mixing.skipsBlank) return true;
  if (!mixing.setsUnusedOfBlank) return false;
  _mm_storeu_si128(eight, _mm_or_si128(_mm_and_si128(_mm_loadu_si128(eight), kept), sets));
  _mm_storeu_si128(eight + 1, _mm_or_si128(_mm_and_si128(_mm_loadu_si128(eight + 1), kept), sets));
  return true;
}

/// Eight pixels at a time, two in each vector of sixteen-bit lanes.
template <int bits>
std::ptrdiff_t mixNarrow(const Mixing& mixing, const std::uint8_t* alpha, std::uint32_t* pixels, std::ptrdiff_t count) {
  constexpr Kind kind = kindOf(bits);
  constexpr std::ptrdiff_t stride = 8;
  const Tint tint = mixing.tint;
  const __m128i zero = _mm_setzero_si128();
  const short unused = mixing.unused;
  // Two pixels' bytes, lowest first.
  const __m128i tinted = _mm_set_epi16(unused, tint.r, tint.g, tint.b, unused, tint.r, tint.g, tint.b);
  // Four pixels' bytes: the unused ones cleared where the formula clears them, and the tint where a full alpha gives it.
  const __m128i kept = _mm_set1_epi32(unused != 0 ? -1 : 0xFFFFFF);
  const __m128i fullGives = _mm_packus_epi16(tinted, tinted);
  const __m128i all = _mm_set1_epi16(255);
  const __m128i tintAlpha = _mm_set1_epi16(tint.a);
  const __m128i keptOfBlank = _mm_set1_epi32(0xFFFFFF);
  const __m128i blankSets = _mm_set1_epi32(static_cast<int>(mixing.blankSets));
  const auto divided = [](__m128i value) {
    if constexpr (kind.divides) return by255(value);
    return _mm_srli_epi16(value, 8);
  };
  // Two pixels' bytes, with the share of each for each of its bytes.
  const auto mixTwo = [&](__m128i bytes, __m128i share) {
    return _mm_add_epi16(divided(_mm_mullo_epi16(tinted, share)), divided(_mm_mullo_epi16(bytes, _mm_sub_epi16(all, share))));
  };
  // Four pixels, with the share of each twice and, in each of their bytes, whether their alphas are blank, and whether full.
  const auto mixFour = [&](std::uint32_t* four, __m128i shares, __m128i blank, __m128i full) {
    auto* const at = reinterpret_cast<__m128i*>(four);
    const __m128i old = _mm_loadu_si128(at);
    __m128i value = _mm_and_si128(_mm_packus_epi16(mixTwo(_mm_unpacklo_epi8(old, zero), _mm_unpacklo_epi32(shares, shares)),
                                                   mixTwo(_mm_unpackhi_epi8(old, zero), _mm_unpackhi_epi32(shares, shares))),
                                  kept);
    if constexpr (kind.blankIsKept) value = _mm_or_si128(_mm_and_si128(blank, old), _mm_andnot_si128(blank, value));
    if constexpr (kind.fullIsTint) value = _mm_or_si128(_mm_and_si128(full, fullGives), _mm_andnot_si128(full, value));
    _mm_storeu_si128(at, value);
  };
  // What is true of each of eight alphas, in each byte of its pixel: the first four and the last four.
  const auto ofPixels = [](__m128i eight) {
    const __m128i twice = _mm_unpacklo_epi8(eight, eight);
    return std::pair{_mm_unpacklo_epi16(twice, twice), _mm_unpackhi_epi16(twice, twice)};
  };
  std::ptrdiff_t at = 0;
  for (; count - at >= stride; at += stride) {
    const __m128i eight = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(alpha + at));
    if (_mm_movemask_epi8(_mm_cmpeq_epi8(eight, zero)) == 0xFFFF &&
        tookBlank(mixing, keptOfBlank, blankSets, reinterpret_cast<__m128i*>(pixels + at)))
      continue;
    const __m128i given = _mm_unpacklo_epi8(eight, zero);
    const __m128i scaled = kind.scalesAlpha ? by255(_mm_mullo_epi16(given, tintAlpha)) : given;
    const auto [firstBlank, lastBlank] = kind.blankIsKept ? ofPixels(_mm_cmpeq_epi8(eight, zero)) : std::pair{zero, zero};
    const auto [firstFull, lastFull] = kind.fullIsTint ? ofPixels(_mm_cmpeq_epi8(eight, _mm_set1_epi8(-1))) : std::pair{zero, zero};
    mixFour(pixels + at, _mm_unpacklo_epi16(scaled, scaled), firstBlank, firstFull);
    mixFour(pixels + at + 4, _mm_unpackhi_epi16(scaled, scaled), lastBlank, lastFull);
  }
  return at;
}

#if defined(__GNUC__)
#define LAYOUTS_WIDE_STEPS 1
/// As above, for each of sixteen values.
[[gnu::target("avx2")]] inline __m256i by255(__m256i value) {
  return _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(value, _mm256_set1_epi16(1)), _mm256_srli_epi16(value, 8)), 8);
}

/// What the wide steps mix with, in sixteen-bit lanes for four pixels' bytes, lowest first.
struct Wide {
  __m256i tinted;
  __m256i counted;
  __m256i all;
  __m256i tintAlpha;
};

template <bool divides>
[[gnu::target("avx2")]] inline __m256i divided(__m256i value) {
  if constexpr (divides) return by255(value);
  return _mm256_srli_epi16(value, 8);
}

/// Four pixels' bytes, two in each half, with the alphas given and scaled of each for each of its bytes.
template <int bits>
[[gnu::target("avx2")]] inline __m256i mixFour(const Wide& wide, __m256i bytes, __m256i alphas, __m256i share) {
  constexpr Kind kind = kindOf(bits);
  __m256i value =
      _mm256_add_epi16(divided<kind.divides>(_mm256_mullo_epi16(wide.tinted, share)),
                       divided<kind.divides>(_mm256_mullo_epi16(_mm256_and_si256(bytes, wide.counted), _mm256_sub_epi16(wide.all, share))));
  if constexpr (kind.blankIsKept) value = _mm256_blendv_epi8(value, bytes, _mm256_cmpeq_epi16(alphas, _mm256_setzero_si256()));
  if constexpr (kind.fullIsTint) value = _mm256_blendv_epi8(value, wide.tinted, _mm256_cmpeq_epi16(alphas, wide.all));
  return value;
}

/// Eight pixels, the first four in the low halves of the vectors, the others in the high halves.
template <int bits>
[[gnu::target("avx2")]] inline void mixEight(const Wide& wide, const std::uint8_t* alpha, std::uint32_t* pixels) {
  constexpr Kind kind = kindOf(bits);
  auto* const at = reinterpret_cast<__m256i*>(pixels);
  const __m256i old = _mm256_loadu_si256(at);
  // Each alpha in both sixteen-bit lanes of its pixel's place.
  __m256i given = _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(alpha)));
  given = _mm256_or_si256(given, _mm256_slli_epi32(given, 16));
  const __m256i scaled = kind.scalesAlpha ? by255(_mm256_mullo_epi16(given, wide.tintAlpha)) : given;
  const __m256i zero = _mm256_setzero_si256();
  const __m256i first =
      mixFour<bits>(wide, _mm256_unpacklo_epi8(old, zero), _mm256_unpacklo_epi32(given, given), _mm256_unpacklo_epi32(scaled, scaled));
  const __m256i second =
      mixFour<bits>(wide, _mm256_unpackhi_epi8(old, zero), _mm256_unpackhi_epi32(given, given), _mm256_unpackhi_epi32(scaled, scaled));
  _mm256_storeu_si256(at, _mm256_packus_epi16(first, second));
}

/// Sixteen pixels at a time.
template <int bits>
[[gnu::target("avx2")]] std::ptrdiff_t mixWide(const Mixing& mixing, const std::uint8_t* alpha, std::uint32_t* pixels,
                                               std::ptrdiff_t count) {
  constexpr std::ptrdiff_t stride = 16;
  const Tint tint = mixing.tint;
  const short unused = mixing.unused;
  const auto countsUnused = static_cast<short>(-(unused != 0));
  const Wide wide{
      .tinted = _mm256_set_epi16(unused, tint.r, tint.g, tint.b, unused, tint.r, tint.g, tint.b, unused, tint.r, tint.g, tint.b, unused,
                                 tint.r, tint.g, tint.b),
      .counted = _mm256_set_epi16(countsUnused, -1, -1, -1, countsUnused, -1, -1, -1, countsUnused, -1, -1, -1, countsUnused, -1, -1, -1),
      .all = _mm256_set1_epi16(255),
      .tintAlpha = _mm256_set1_epi16(tint.a)};
  const __m256i keptOfBlank = _mm256_set1_epi32(0xFFFFFF);
  const __m256i blankSets = _mm256_set1_epi32(static_cast<int>(mixing.blankSets));
  std::ptrdiff_t at = 0;
  for (; count - at >= stride; at += stride) {
    const __m128i sixteen = _mm_loadu_si128(reinterpret_cast<const __m128i*>(alpha + at));
    if (_mm_testz_si128(sixteen, sixteen) != 0) {
      if (mixing.skipsBlank) continue;
      if (mixing.setsUnusedOfBlank) {
        for (const std::ptrdiff_t half : {at, at + 8}) {
          auto* const eight = reinterpret_cast<__m256i*>(pixels + half);
          _mm256_storeu_si256(eight, _mm256_or_si256(_mm256_and_si256(_mm256_loadu_si256(eight), keptOfBlank), blankSets));
        }
        continue;
      }
    }
    mixEight<bits>(wide, alpha + at, pixels + at);
    mixEight<bits>(wide, alpha + at + 8, pixels + at + 8);
  }
  return at;
}
#endif

/// A mixer for each kind.
template <template <int> class Of, std::size_t... bits>
constexpr std::array<Mixer, sizeof...(bits)> mixersOf(std::index_sequence<bits...> /*kinds*/) {
  return {Of<bits>::mixer...};
}
template <int bits>
struct Narrow {
  static constexpr Mixer mixer = &mixNarrow<bits>;
};
constexpr auto narrowMixers = mixersOf<Narrow>(std::make_index_sequence<16>());
#if defined(LAYOUTS_WIDE_STEPS)
template <int bits>
struct WideMixer {
  static constexpr Mixer mixer = &mixWide<bits>;
};
constexpr auto wideMixers = mixersOf<WideMixer>(std::make_index_sequence<16>());
#endif
#endif

}  // namespace

InkBlend::Steps InkBlend::widest() {
#if defined(LAYOUTS_WIDE_STEPS)
  static const bool wide = __builtin_cpu_supports("avx2") != 0;
  if (wide && !learnt().narrowOnly) return Steps::wide;
#endif
  return Steps::narrow;
}

void InkBlend::mixRow(const std::uint8_t* from, std::uint32_t* to, std::ptrdiff_t count) const {
  std::ptrdiff_t at = 0;
#if defined(__SSE2__)
  if (formula_) {
    // Within a stride that holds ink each pixel is mixed without a test, a blank one as the renderer does; the last few by the tables.
    // The share divided gives the share itself: 255 times it divided by 255, or 256 times it by 256.
    const auto asAlpha = static_cast<short>(formula_->divides ? 255 : 256);
    const Mixing mixing{.tint = tint_,
                        .unused = formula_->unused == Formula::Unused::cleared     ? short{0}
                                  : formula_->unused == Formula::Unused::asChannel ? short{255}
                                                                                   : asAlpha,
                        .skipsBlank = blank_ == Blank::kept,
                        .setsUnusedOfBlank = blank_ == Blank::setsUnused,
                        .blankSets = blankSets_};
    const int kind =
        int{formula_->scalesAlpha} | int{formula_->divides} << 1 | int{formula_->blankIsKept} << 2 | int{formula_->fullIsTint} << 3;
#if defined(LAYOUTS_WIDE_STEPS)
    if (steps_ == Steps::wide) at = wideMixers[kind](mixing, from, to, count);
#endif
    at += narrowMixers[kind](mixing, from + at, to + at, count - at);
  }
#endif
  // Without vector steps the tables are as quick.
  constexpr std::ptrdiff_t stride = sizeof(std::uint64_t);
  for (; count - at >= stride; at += stride) {
    std::uint64_t eight = 0;
    std::memcpy(&eight, from + at, sizeof eight);
    if (eight == 0 && blank_ == Blank::kept) continue;
    if (eight == 0 && blank_ == Blank::setsUnused) {
      for (std::ptrdiff_t each = at; each < at + stride; ++each) to[each] = (to[each] & 0xFFFFFF) | blankSets_;
      continue;
    }
    for (std::ptrdiff_t each = at; each < at + stride; ++each) to[each] = mixed(from[each], to[each]);
  }
  for (; at < count; ++at) to[at] = mixed(from[at], to[at]);
}

}  // namespace sdl
