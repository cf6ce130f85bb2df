#pragma once

#include <SDL.h>

#include "engine/scene.h"

namespace sdl {

/// Gives an event to the scene if it is the scene's business, and says whether it was.
/// The left mouse button is the touch; SDL reports the first finger on a screen as that button too. While a field
/// has the keyboard it takes every key, and Return or Escape lets go of it. `toWindow` maps the scene to the event's coordinates.
bool feedEvent(const SDL_Event& event, engine::Scene& scene, const engine::Transform& toWindow);

}  // namespace sdl
