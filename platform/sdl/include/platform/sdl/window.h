#pragma once

#include <string>

#include "engine/scene.h"
#include "platform/sdl/painter.h"
#include "platform/sdl/platform.h"

namespace sdl {

/// A resizable window that shows a scene as large as it fits. It draws by GPU where there is one.
///
///     for (SDL_Event event; SDL_PollEvent(&event);) window.feed(event, engine.scene());
///     engine.update(seconds);
///     window.draw(engine.scene());
class Window {
 public:
  /// Throws std::runtime_error if there is no display.
  Window(Platform& platform, const std::string& title, engine::Size size);

  void setTitle(const std::string& title);
  /// Says whether the scene took the event; see `feedEvent`.
  bool feed(const SDL_Event& event, engine::Scene& scene);
  /// The backdrop also fills the bars beside the scene. Waits for the display's next refresh, where the driver can.
  void draw(engine::Scene& scene, engine::Colour backdrop = {0, 0, 0});

 private:
  struct Video {
    Video();
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
  };

  /// From the scene to the coordinates of events, which on a dense display are coarser than pixels.
  engine::Transform toWindow(const engine::Scene& scene) const;
  /// Runs the input method, and any on-screen keyboard, only while a field has the keyboard.
  void followFocus(const engine::Scene& scene);

  Video video_;
  WindowHandle window_;
  RendererHandle renderer_;
  Painter painter_;
};

}  // namespace sdl
