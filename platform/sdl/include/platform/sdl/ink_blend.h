#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/sdl/handles.h"

namespace sdl {

/// The colour and alpha that a software renderer multiplies a picture by as it draws it.
struct Tint {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;
  std::uint8_t a = 255;

  friend auto operator<=>(const Tint&, const Tint&) = default;  // NOLINT(modernize-use-nullptr): a false alarm
};

/// What a software renderer gives where it blends a white picture, as a text's is, through a tint onto an XRGB8888 surface: for each
/// of the picture's alphas, each byte's new value from its old one, the unused byte's too. It is learnt from
/// the renderer itself, which draws every alpha over every value once, and is then checked against the renderer on pixels of
/// every kind at several places and widths; a blend that depends on anything more is not learnt. Blank pixels are passed over
/// many at a time; what is drawn is the renderer's own rounding and order, to the bit.
class InkBlend {
 public:
  /// The blend of `tint`, learnt the first time a process asks. Null where the renderer's blend is not one that this reproduces,
  /// or where the process has tried `kept` tints already: each holds 4 x 64 KiB. Safe to call from any thread.
  static const InkBlend* of(Tint tint);
  static constexpr std::size_t kept = 16;

  /// The vector steps that mix many pixels at once: those that every processor of its kind has, or the wider ones of a processor
  /// that has them as well, which mix twice as many.
  enum class Steps { narrow, wide };
  /// The widest that this processor takes, and that the process has not given up.
  static Steps widest();
  /// Gives up the wide steps for the rest of the process, in the blends learnt already too, so that it takes the same steps on every
  /// processor of its kind: a program whose work is counted asks for it. What is drawn is the same. Call it before a blend is used
  /// on another thread.
  static void takeNarrowStepsOnly();

  /// Learns the blend of `tint` anew, taking `steps`, or the narrow ones where the processor has not those. Null as above. Throws
  /// std::runtime_error where the renderer cannot be made.
  static std::unique_ptr<InkBlend> learn(Tint tint, Steps steps = widest());
  /// The steps that it takes: none where no formula of those that the steps compute gives what the renderer does, and its tables
  /// mix each pixel.
  std::optional<Steps> steps() const { return formula_ ? std::optional(steps_) : std::nullopt; }

  /// Blends a rectangle of alphas, `width` a row, whose top-left lies at (x, y) on the target, as the renderer would draw the white
  /// picture of them there through the tint, within `clip` and the target. The target is an XRGB8888 surface that needs no lock.
  void blend(SDL_Surface& target, const SDL_Rect& clip, int x, int y, int width, int height, const std::uint8_t* alpha) const;

 private:
  InkBlend() = default;

  std::uint32_t mixed(std::uint8_t alpha, std::uint32_t pixel) const {
    const std::size_t row = std::size_t{alpha} << 8;
    return std::uint32_t{unused_[row | pixel >> 24]} << 24 | std::uint32_t{red_[row | (pixel >> 16 & 0xFF)]} << 16 |
           std::uint32_t{green_[row | (pixel >> 8 & 0xFF)]} << 8 | blue_[row | (pixel & 0xFF)];
  }

  /// A mix that a few steps on many pixels at once compute: each byte's new value is the tint's share of alpha and the old value's
  /// share of what is left, each divided by 255 or by 256, the alpha first multiplied by the tint's if it says so; where it says so,
  /// an alpha of 0 leaves the pixel and one of 255 gives the tint. It is used only where it gives each value that the tables hold.
  struct Formula {
    bool scalesAlpha = false;
    bool divides = false;
    /// What the unused byte takes in place of the tint's share: nothing, as it is cleared; a channel of 255's; or the share itself,
    /// as an alpha is blended.
    enum class Unused { cleared, asChannel, asAlpha } unused = Unused::cleared;
    bool blankIsKept = false;
    bool fullIsTint = false;
  };
  void mixRow(const std::uint8_t* from, std::uint32_t* to, std::ptrdiff_t count) const;

  Tint tint_;
  Steps steps_ = Steps::narrow;
  std::optional<Formula> formula_;
  /// By alpha, then by the byte's old value.
  using Table = std::array<std::uint8_t, std::size_t{256} * 256>;
  Table unused_{}, red_{}, green_{}, blue_{};
  /// What the renderer does to a blank pixel: leaves it, sets its unused byte to `blankSets_`, or more.
  enum class Blank { kept, setsUnused, mixed } blank_ = Blank::mixed;
  std::uint32_t blankSets_ = 0;
};

}  // namespace sdl
