/*
 * Turns SDL mouse events into touches on the scene and passes what is neither mouse button, motion
 * nor window event to the focused text field; the result tells the caller whether the event was
 * taken.
 */
#include "platform/sdl/input.h"

#include "engine/text_field.h"

namespace sdl {
namespace {

using Phase = engine::Touch::Phase;

bool feedKeyboard(const SDL_Event& event, engine::Scene& scene) {
  engine::TextField* const field = scene.focusedField();
  if (!field) return false;
  switch (event.type) {
    case SDL_TEXTINPUT:
      field->type(event.text.text);
      return true;
    case SDL_TEXTEDITING:
      field->setComposition(event.edit.text);
      return true;
    case SDL_KEYDOWN: {
      const SDL_Keycode key = event.key.keysym.sym;
      if (key == SDLK_BACKSPACE) field->deleteBackward();
      if (key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_ESCAPE) scene.focus(nullptr);
      // With a field focused, a press of any key counts as taken, even one that does nothing here:
      // its character comes separately as SDL_TEXTINPUT.
      return true;
    }
    // Key releases land here, so the caller gets them even where the press was taken.
    default:
      return false;
  }
}

}  // namespace

bool feedEvent(const SDL_Event& event, engine::Scene& scene, const engine::Transform& toWindow) {
  const auto touch = [&](Phase phase, int x, int y) {
    // Aims at the pixel's centre: a click at (10, 20) is mapped back from (10.5, 20.5).
    scene.touch({phase, toWindow.invert({x + 0.5f, y + 0.5f})});
    return true;
  };
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      return event.button.button == SDL_BUTTON_LEFT && touch(Phase::began, event.button.x, event.button.y);
    case SDL_MOUSEBUTTONUP:
      return event.button.button == SDL_BUTTON_LEFT && touch(Phase::ended, event.button.x, event.button.y);
    case SDL_MOUSEMOTION:
      // The state is a mask of held buttons, so motion counts only while the left one is down.
      return (event.motion.state & SDL_BUTTON_LMASK) && touch(Phase::moved, event.motion.x, event.motion.y);
    case SDL_WINDOWEVENT:
      // The release may go to another window. The event itself is still the caller's.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) scene.touch({Phase::cancelled});
      return false;
    default:
      return feedKeyboard(event, scene);
  }
}

}  // namespace sdl
