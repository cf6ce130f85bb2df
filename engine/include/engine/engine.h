#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/frame_cache.h"
#include "engine/ports.h"
#include "engine/scene.h"

namespace engine {

/// The frame cache and the running scene, on a set of ports. It is the current engine of the thread that made it while it lives, which
/// is how widgets find it; engines may be nested, the innermost being current, and each thread has its own. An engine, its frame
/// cache, its scene and the nodes made under it belong to that thread: they are used and destroyed there alone. What reaches the
/// engine's state from another thread throws `std::logic_error`: the engine's own calls, those of its frame cache and scene, the
/// calls that change the tree, box, texts, pictures, handlers, caption or scrolling of a node in the running scene, and a painter's
/// drawing of a tree of its nodes, a button's caption reached through `caption()` among them. A node's plain values (z, tag, opacity,
/// colour, alignment, flip and the flags) are not checked, nor is the scene's own node: set from another thread, they are a data race.
/// An engine destroyed on another thread ends the process with a line that says so. A node joins only nodes made under the same
/// engine, and so only that engine's scene (see `Node::addChild`). Widgets must not be used once the engine that they were made under is
/// gone.
class Engine {
 public:
  /// Told once whether every frame of the sheet is now in the cache.
  using SheetReport = std::function<void(bool loaded)>;

  explicit Engine(const Ports& ports, Size screen = {960, 640});
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  /// The innermost engine of the calling thread. Throws `std::logic_error` if it has none.
  static Engine& current();

  const Ports& ports() const { return ports_; }
  FrameCache& frames() { return frames_; }
  Scene& scene() { return scene_; }
  Size screenSize() const { return scene_.size(); }

  /// The files of the sheet with this base name, such as "commonUI0".
  SheetFiles sheetFiles(std::string_view baseName) const;
  /// Puts a sheet's frames into the cache and reports once: before returning if they are there already, otherwise on their arrival.
  /// A sheet that is on its way is not read again, nor is a loaded one unless `reload` is set. A request that throws before the sheet
  /// arrives, as the loader fails or memory runs out, is as if never made: its report is dropped and the next request asks the loader
  /// again. One whose loader delivers the sheet inside the request and then throws is not undone: the sheet has arrived, as below, and
  /// its owners have been told before the exception goes on. A sheet that arrives but cannot be taken in whole, as a frame is refused
  /// (see `FrameCache::add`) or memory runs out, adds none of its frames and is reported as not loaded; the failure then goes on to
  /// whoever delivered the sheet, once every owner has been told. A sheet that arrives unread, or cannot be taken in whole, is asked
  /// for again by the next request, a reload's too; the frames that a failed reload was to replace stay in the cache.
  void loadSheet(const SheetFiles& files, SheetReport report = {}, bool reload = false);
  void loadSheet(std::string_view baseName, SheetReport report = {});

  /// The picture of a loose image file, which is read when it is first asked for. The reference holds no frame if it cannot be read.
  /// A picture that the cache refuses (see `FrameCache::add`) throws as it does.
  FrameRef looseImage(std::string_view path);

  /// One frame: takes in the sheets that have arrived, then runs the scene's updates. A time that is negative or no finite number
  /// is taken as 0, as `Scene::update` says.
  void update(float seconds);

 private:
  friend class Node;
  class Sheets;

  /// Throws if called on a thread other than the engine's.
  void checkThread(const char* call) const;

  /// The thread that made the engine.
  std::uint64_t thread_;
  /// The engine's own, which no other engine of the process has: the nodes made under it carry it.
  std::uint32_t number_;
  Ports ports_;
  FrameCache frames_;
  /// Shared with the loader's deliveries, which may outlive the engine.
  std::shared_ptr<Sheets> sheets_;
  Scene scene_;
  /// The engine that was current on the thread before this one.
  Engine* outer_;

  /// The innermost engine of the calling thread, if it has one.
  static constinit thread_local Engine* current_;
};

inline Engine& Node::foundOwnEngine() const {
  // Mostly the current one.
  Engine* const current = Engine::current_;
  if (current && current->number_ == engine_) [[likely]]
    return *current;
  return ownOuterEngine();
}

}  // namespace engine
