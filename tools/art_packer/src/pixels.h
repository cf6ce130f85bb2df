/*
 * Gives access to a surface's pixels by row, and blits one surface onto another using the blend
 * mode set on the part.
 */
#pragma once

#include <SDL.h>

#include <cstddef>
#include <span>

namespace art {

/// One row of an RGBA32 surface.
inline std::span<SDL_Color> row(const SDL_Surface& surface, int y) {
  // Steps by the pitch in bytes, since rows may be padded.
  auto* start = static_cast<std::byte*>(surface.pixels) + std::ptrdiff_t{y} * surface.pitch;
  return {reinterpret_cast<SDL_Color*>(start), static_cast<std::size_t>(surface.w)};
}

inline void overlay(SDL_Surface& picture, SDL_Surface& part, int x, int y) {
  SDL_Rect place{x, y, part.w, part.h};
  SDL_BlitSurface(&part, nullptr, &picture, &place);
}

}  // namespace art
