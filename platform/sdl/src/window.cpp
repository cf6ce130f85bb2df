/*
 * Opens a resizable window, draws a scene scaled to fit it and hands the scene its events. Drawing
 * and input both place the scene through the same fit, but drawing measures the renderer's output
 * while input measures the window, since the two sizes can differ on a high-density display. Text
 * input is switched to match the scene's focused field after every event and before every frame.
 */
#include "platform/sdl/window.h"

#include <algorithm>
#include <cmath>

#include "engine/text_field.h"
#include "platform/sdl/input.h"
#include "platform/sdl/pixels.h"

namespace sdl {
namespace {

// The smaller ratio keeps the whole scene visible, and the spare space is split evenly, rounded to
// whole pixels. A scene of 800 by 600 in 1000 by 600 gets scale 1 and offset (100, 0).
View fitted(engine::Size scene, int width, int height) {
  const float scale = std::min(width / scene.width, height / scene.height);
  return {engine::Rect::of(scene), scale, {std::round((width - scene.width * scale) / 2), std::round((height - scene.height * scale) / 2)}};
}

SDL_Window* openWindow(const std::string& title, engine::Size size) {
  return orThrow(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, wholePixels(std::trunc(size.width)),
                                  wholePixels(std::trunc(size.height)), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
                 "cannot open a window");
}

}  // namespace

Window::Video::Video() {
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());

  // Without a display SDL falls back on a driver whose windows nobody sees. That is only of use to one who asked for it.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
    // A constructor that throws gets no destructor call, so the subsystem started above is shut
    // down here.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("cannot open a window: there is no display");
  }
}

Window::Window(Platform& platform, const std::string& title, engine::Size size)
    : window_(openWindow(title, size)),
      renderer_(orThrow(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_PRESENTVSYNC), "cannot draw in the window")),
      painter_(*renderer_, platform.texts()) {}

void Window::setTitle(const std::string& title) { SDL_SetWindowTitle(window_.get(), title.c_str()); }

bool Window::feed(const SDL_Event& event, engine::Scene& scene) {
  const bool taken = feedEvent(event, scene, toWindow(scene));
  followFocus(scene);
  return taken;
}

void Window::draw(engine::Scene& scene, engine::Colour backdrop) {
  // The scene may have changed since the last event, so the focus is matched again before
  // painting.
  followFocus(scene);
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
  painter_.clear(backdrop);
  painter_.draw(scene.paint(), fitted(scene.size(), width, height));
  SDL_RenderPresent(renderer_.get());
}

engine::Transform Window::toWindow(const engine::Scene& scene) const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_.get(), &width, &height);
  return fitted(scene.size(), width, height).toPixels();
}

void Window::followFocus(const engine::Scene& scene) {
  const engine::TextField* const field = scene.focusedField();
  if (!field) {
    if (SDL_IsTextInputActive()) SDL_StopTextInput();
    return;
  }
  // Where the input method puts its candidates.
  const engine::Rect box = (toWindow(scene) * field->toAncestor()).bounds(engine::Rect::of(field->size()));
  const auto whole = [](float pixels) { return wholePixels(std::trunc(pixels)); };
  SDL_Rect area{whole(box.x), whole(box.y), whole(box.width), whole(box.height)};
  if (!SDL_IsTextInputActive()) SDL_StartTextInput();
  // Set on every call, even when input was already active, so the area follows a field that moves
  // or a window that is resized.
  SDL_SetTextInputRect(&area);
}

}  // namespace sdl
