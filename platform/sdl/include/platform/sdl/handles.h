#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace sdl {

template <auto release>
struct Releaser {
  void operator()(auto* resource) const { release(resource); }
};

/// Owns what a C library made, and gives it back through `release`.
template <class Resource, auto release>
using Handle = std::unique_ptr<Resource, Releaser<release>>;

using SurfaceHandle = Handle<SDL_Surface, SDL_FreeSurface>;
using TextureHandle = Handle<SDL_Texture, SDL_DestroyTexture>;
using RendererHandle = Handle<SDL_Renderer, SDL_DestroyRenderer>;
using WindowHandle = Handle<SDL_Window, SDL_DestroyWindow>;
using FontHandle = Handle<TTF_Font, TTF_CloseFont>;

/// Passes on what an SDL call made. If it made nothing, throws "<failure>: <SDL's reason>".
template <class Resource>
Resource* orThrow(Resource* made, std::string_view failure) {
  if (!made) throw std::runtime_error(std::string(failure) + ": " + SDL_GetError());
  return made;
}

}  // namespace sdl
