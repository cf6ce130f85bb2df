#include "viewer/show.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

#include "output.h"
#include "platform/sdl/errors.h"
#include "platform/sdl/window.h"
#include "viewer/picture.h"

namespace viewer {
namespace {

constexpr double frameSeconds = 1. / 60;

/// Shrinks the layout only if the screen cannot hold it.
void centreOnScreen(ui::ExportJsonLayout& layout) {
  const engine::Rect extent = extentOf(layout);
  const auto [width, height] = Owner::screen;
  const float scale = std::min(width / std::max(width, extent.width), height / std::max(height, extent.height));
  layout.setScale({scale, scale});
  layout.setPosition({std::round((width - extent.width * scale) / 2 - extent.x * scale),
                      std::round((height - extent.height * scale) / 2 - extent.y * scale)});
}

class Gallery {
 public:
  Gallery(Owner& owner, const Selection& layouts, Timing timing, Failures& failures)
      : owner_(owner), layouts_(layouts), timing_(timing), failures_(failures) {
    goTo(0);
  }

  void run() {
    const engine::Clock& clock = owner_.platform().ports().clock;
    for (double last = clock.now(); open_;) {
      const double start = clock.now();
      for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
      owner_.engine().update(static_cast<float>(start - last));
      window_.draw(owner_.engine().scene(), backdrop);
      last = start;
      // Not every driver waits for the display.
      SDL_Delay(static_cast<Uint32>(std::max(0., start + frameSeconds - clock.now()) * 1000));
    }
  }

 private:
  void handle(const SDL_Event& event) {
    if (window_.feed(event, owner_.engine().scene())) return;
    if (event.type == SDL_QUIT) open_ = false;
    if (event.type == SDL_KEYDOWN) press(event.key);
  }

  void press(const SDL_KeyboardEvent& key) {
    switch (key.keysym.sym) {
      case SDLK_RIGHT:
      case SDLK_DOWN:
      case SDLK_SPACE:
        return goTo(after(index_));
      case SDLK_LEFT:
      case SDLK_UP:
        return goTo(before(index_));
      case SDLK_PAGEDOWN:
        return goTo(after(endOfFeature(index_)));
      case SDLK_PAGEUP:
        return goTo(startOfFeature(before(index_)));
      case SDLK_HOME:
        return goTo(0);
      case SDLK_END:
        return goTo(layouts_.size() - 1);
      case SDLK_ESCAPE:
        // A repeat is of the press that left a text field.
        if (!key.repeat) open_ = false;
        return;
      default:
        return;
    }
  }

  std::size_t after(std::size_t index) const { return (index + 1) % layouts_.size(); }
  std::size_t before(std::size_t index) const { return (index + layouts_.size() - 1) % layouts_.size(); }

  std::size_t startOfFeature(std::size_t index) const {
    while (index > 0 && layouts_[index - 1]->feature == layouts_[index]->feature) --index;
    return index;
  }

  std::size_t endOfFeature(std::size_t index) const {
    while (index + 1 < layouts_.size() && layouts_[index + 1]->feature == layouts_[index]->feature) ++index;
    return index;
  }

  void goTo(std::size_t index) {
    index_ = index;
    const catalogue::Entry& entry = *layouts_.at(index);
    const bool built = failures_.attempt(entry, [&] { centreOnScreen(owner_.build(entry, timing_)); });
    if (!built) owner_.engine().scene().removeAllChildren();
    window_.setTitle(std::string(entry.feature) + " / " + std::string(entry.name) + " (" + std::to_string(index + 1) + " of " +
                     std::to_string(layouts_.size()) + (built ? ")" : "): could not be shown"));
  }

  Owner& owner_;
  const Selection& layouts_;
  Timing timing_;
  Failures& failures_;
  sdl::Window window_{owner_.platform(), "layout-viewer", Owner::screen};
  std::size_t index_ = 0;
  bool open_ = true;
};

/// The video drivers that the user names, with Wayland's left out where it cannot be reached; SDL takes a list parted by commas, in
/// any case. Throws if none is left.
std::string withoutWayland(std::string_view named, const std::string& lost) {
  std::string kept;
  for (std::size_t start = 0; start <= named.size();) {
    const std::size_t end = std::min(named.find(',', start), named.size());
    const std::string_view driver = named.substr(start, end - start);
    start = end + 1;
    const bool wayland = std::ranges::equal(driver, std::string_view("wayland"), [](char a, char b) { return std::tolower(a) == b; });
    if (wayland) continue;
    if (!kept.empty()) kept += ',';
    kept += driver;
  }
  if (kept.empty()) throw std::runtime_error("cannot open a window with the video driver " + sdl::quote(named) + ": " + lost);
  return kept;
}

/// Names to SDL the displays that the environment names, and tries them, so that a failure names them in one line. Asked for a
/// display that the environment does not name, Wayland's library would print a line of its own on standard error, and SDL would
/// fall back on a driver whose windows nobody sees. A video driver that the user names is left to SDL, but for Wayland's where its
/// library would only say on a line of its own that it cannot be reached.
void chooseDisplay() {
  const auto given = [](const char* name) -> std::string_view {
    const char* const value = std::getenv(name);
    return value ? value : "";
  };
  const std::string_view x = given("DISPLAY");
  const std::string_view wayland = given("WAYLAND_DISPLAY");
  // Without a runtime folder, Wayland is reached only by a socket's full path; a display named by its socket's name alone is then
  // nowhere to be found, which the user can mend.
  const bool waylandReached = !given("XDG_RUNTIME_DIR").empty() || wayland.starts_with('/');
  const std::string lost = waylandReached ? ""
                                          : "XDG_RUNTIME_DIR, which holds the socket of the Wayland display " +
                                                sdl::quote(wayland.empty() ? "wayland-0" : wayland) + ", is not set";
  // Above the environment's, which would otherwise come first.
  const auto useDrivers = [](const std::string& drivers) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers.c_str(), SDL_HINT_OVERRIDE);
  };
  if (const std::string_view named = given("SDL_VIDEODRIVER"); !named.empty()) {
    useDrivers(waylandReached ? std::string(named) : withoutWayland(named, lost));
    return;
  }
  if (x.empty() && !waylandReached) {
    if (wayland.empty()) throw std::runtime_error("cannot open a window: there is no display");
    throw std::runtime_error("cannot open a window: " + lost);
  }

  std::string drivers;
  std::string named;
  if (!x.empty()) {
    drivers = "x11";
    named = "the X display " + sdl::quote(x);
  }
  if (waylandReached) {
    drivers += drivers.empty() ? "wayland" : ",wayland";
    named += (named.empty() ? "the Wayland display " : " or the Wayland display ") + sdl::quote(wayland.empty() ? "wayland-0" : wayland);
  }
  useDrivers(drivers);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    throw std::runtime_error("cannot open a window on " + named + (wayland.empty() || waylandReached ? "" : "; " + lost));
  // The window starts it again, with hints of its own.
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace

void show(Owner& owner, const Selection& layouts, Timing timing, Failures& failures, std::ostream& out) {
  chooseDisplay();
  Gallery gallery(owner, layouts, timing, failures);
  // Only once there is a window: without a display, the failure is all there is to say.
  print(out, [&] { out << showKeys << std::endl; });
  gallery.run();
}

}  // namespace viewer
