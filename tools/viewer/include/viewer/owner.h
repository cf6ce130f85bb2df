#pragma once

#include <memory>

#include "catalogue/catalogue.h"
#include "engine/engine.h"
#include "viewer/art.h"

namespace viewer {

enum class Timing : std::uint8_t {
  early,  ///< Every sheet is in the cache before the layout is built.
  late,   ///< A streamed layout is built on an empty cache, and every sheet arrives afterwards. Other forms are built early.
};

/// Plays a layout's owner: it runs an engine, which is the current one, with one layout at a time in the scene.
class Owner {
 public:
  /// That of the widest full-screen layouts.
  static constexpr engine::Size screen{1136, 640};

  explicit Owner(Art& art);

  /// Puts the layout at the scene's origin, in place of the last one, and lets frames pass until all has arrived.
  ui::ExportJsonLayout& build(const catalogue::Entry& entry, Timing timing = Timing::early);
  /// How often the present layout has called its completion handler.
  int reportCount() const { return reportCount_; }

  /// A late build replaces the engine.
  engine::Engine& engine() { return *engine_; }
  sdl::Platform& platform() { return art_.platform(); }

 private:
  void restartEngine();
  ui::ExportJsonLayout& replaceLayout(const catalogue::Entry& entry);
  /// Then the layout's own sheet, if there is one.
  void loadAllSheets(const std::string* ownSheet = nullptr);
  void passFrames();

  Art& art_;
  int reportCount_ = 0;
  /// The cache holds frames that the present layout's owner gave it in place of the common ones.
  bool hasOwnFrames_ = false;
  std::unique_ptr<engine::Engine> engine_;
};

}  // namespace viewer
