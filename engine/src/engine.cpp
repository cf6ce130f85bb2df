#include "engine/engine.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/first_failure.h"
#include "engine/picture_widget.h"
#include "node_access.h"
#include "threads.h"

namespace engine {
namespace {

std::atomic<std::uint32_t> enginesMade{0};

/// The numbers of the engines alive on every thread, so that a widget used once its engine has gone is told so, and one used on
/// another engine's thread is told that. Asked only as a call is refused.
class LiveEngines {
 public:
  void add(std::uint32_t number) {
    const std::scoped_lock lock(mutex_);
    numbers_.push_back(number);
  }
  void remove(std::uint32_t number) {
    const std::scoped_lock lock(mutex_);
    std::erase(numbers_, number);
  }
  bool has(std::uint32_t number) {
    const std::scoped_lock lock(mutex_);
    return std::ranges::find(numbers_, number) != numbers_.end();
  }

 private:
  std::mutex mutex_;
  std::vector<std::uint32_t> numbers_;
};

LiveEngines& liveEngines() {
  static LiveEngines live;
  return live;
}

}  // namespace

constinit thread_local Engine* Engine::current_ = nullptr;

/// Which sheets are loaded, and who waits for those on their way.
class Engine::Sheets : public std::enable_shared_from_this<Sheets> {
 public:
  Sheets(SheetLoader& loader, FrameCache& frames, std::uint64_t thread) : loader_(loader), frames_(frames), thread_(thread) {}

  void engineGone() { engineGone_ = true; }

  void request(const SheetFiles& files, SheetReport report, bool reload) {
    Record& record = records_[files.frameList];
    if (record.loaded && !reload) {
      if (report) report(true);
      return;
    }
    // Owners wait only while the sheet is on its way, so that those of a request that fails are all that wait.
    if (report) record.reports.push_back(std::move(report));
    if (record.onItsWay) return;
    const std::uint64_t ticket = ++tickets_;
    record.onItsWay = true;
    record.ticket = ticket;
    try {
      loader_.load(files, [weak = weak_from_this(), &record, ticket](std::optional<SpriteSheet> sheet) {
        if (const auto self = weak.lock()) self->arrived(record, ticket, std::move(sheet));
      });
    } catch (...) {
      // As if never asked, unless the sheet arrived inside the request before the loader failed.
      if (record.onItsWay && record.ticket == ticket) {
        record.onItsWay = false;
        record.reports.clear();
      }
      throw;
    }
  }

 private:
  struct Record {
    /// Every frame of the sheet is in the cache.
    bool loaded = false;
    bool onItsWay = false;
    /// The request that the sheet is on its way for.
    std::uint64_t ticket = 0;
    std::vector<SheetReport> reports;
  };

  void arrived(Record& record, std::uint64_t ticket, std::optional<SpriteSheet> sheet) {
    threads::check(thread_, "a sheet loader's delivery", "engine");
    // What a loader delivers for a request that failed, or a second time, answers no one.
    if (!record.onItsWay || record.ticket != ticket) return;
    record.onItsWay = false;
    const std::vector<SheetReport> waiting = std::exchange(record.reports, {});
    // A sheet that cannot be taken in whole is taken in not at all, and its owners are told so before the failure goes on. A reload
    // that fails leaves the frames that were there, and the sheet to be asked for again.
    FirstFailure failure;
    bool loaded = false;
    if (sheet) {
      failure.run([&] {
        frames_.add(std::move(*sheet));
        loaded = true;
      });
    }
    record.loaded = loaded;
    // Each owner is told, whatever another one throws; the first exception goes on once all have been.
    for (const SheetReport& report : waiting) {
      // A report may end the game; the owners of the others went with their engine.
      if (engineGone_) break;
      failure.run([&] { report(loaded); });
    }
    failure.rethrow();
  }

  SheetLoader& loader_;
  FrameCache& frames_;
  std::unordered_map<std::string, Record> records_;
  std::uint64_t tickets_ = 0;
  bool engineGone_ = false;
  std::uint64_t thread_;
};

Engine::Engine(const Ports& ports, Size screen)
    : thread_(threads::here()),
      // 0 is no engine's.
      number_(enginesMade.fetch_add(1, std::memory_order_relaxed) + 1),
      ports_(ports),
      sheets_(std::make_shared<Sheets>(ports.sheets, frames_, thread_)),
      scene_(screen, number_) {
  // Listed before it becomes current, so that an engine that cannot be listed is current nowhere.
  liveEngines().add(number_);
  outer_ = std::exchange(current_, this);
  NodeAccess::Engines::setEngineHere(number_);
}

Engine::~Engine() {
  // Another thread's engines are not among this one's current engines, and their nodes may be in use there.
  if (threads::here() != thread_) [[unlikely]]
    threads::abandon("engine::Engine");
  // While the engine is still current, for whatever the nodes' handlers hold.
  scene_.removeAllChildren();
  // Nothing reads the frames once they have gone.
  for (const WeakNode& stranger : strangers_) {
    if (Node* const node = stranger.get()) static_cast<PictureWidget*>(node)->letGoOf(frames_);
  }
  sheets_->engineGone();
  // On its own thread it is always among the current engines.
  Engine** link = &current_;
  while (*link != this) link = &(*link)->outer_;
  *link = outer_;
  NodeAccess::Engines::setEngineHere(current_ ? current_->number_ : 0);
  liveEngines().remove(number_);
}

Engine& Engine::current() {
  if (!current_) {
    throw std::logic_error("there is no engine on this thread: construct an engine::Engine on it before any layout or widget");
  }
  return *current_;
}

Engine& Node::ownEngine(const char* call) const { return foundOwnEngine(call); }

Engine& Node::ownOuterEngine(const char* call) const {
  if (engine_ == 0) return Engine::current();
  for (Engine* engine = Engine::current_; engine; engine = engine->outer_) {
    if (engine->number_ == engine_) return *engine;
  }
  Engine::refuseOther(engine_, call);
}

void Engine::refuseOther(std::uint32_t number, const char* call) {
  if (liveEngines().has(number)) threads::refuse(call, "engine");
  throw std::logic_error(std::string(call).append(" was called on a widget whose engine is gone"));
}

SheetFiles Engine::sheetFiles(std::string_view baseName) const {
  checkThread("Engine::sheetFiles");
  std::string name(baseName);
  std::string frameList = ports_.files.fullPath(name.append(".plist"));
  name.resize(baseName.size());
  return {std::move(frameList), ports_.files.fullPath(name.append(".png"))};
}

void Engine::loadSheet(const SheetFiles& files, SheetReport report, bool reload) {
  checkThread("Engine::loadSheet");
  sheets_->request(files, std::move(report), reload);
}

void Engine::loadSheet(std::string_view baseName, SheetReport report) {
  checkThread("Engine::loadSheet");
  loadSheet(sheetFiles(baseName), std::move(report));
}

FrameRef Engine::looseImage(std::string_view path) {
  checkThread("Engine::looseImage");
  if (!path.empty() && !frames_.find(path)) {
    if (auto frame = ports_.images.loadImage(ports_.files.fullPath(path))) frames_.add(path, std::move(*frame));
  }
  return frames_.ref(path);
}

void Engine::update(float seconds) {
  checkThread("Engine::update");
  // A sheet's report may end the game by destroying the engine.
  const std::weak_ptr<Sheets> alive = sheets_;
  ports_.sheets.poll();
  if (!alive.expired()) scene_.update(seconds);
}

void Engine::list(PictureWidget& widget) {
  if (strangers_.size() == strangers_.capacity()) makeRoomForStrangers();
  strangers_.emplace_back(widget);
}

void Engine::makeRoomForStrangers() {
  // Those that are gone, and those listed again as they came back from another engine, make room first, so that the list holds each
  // widget that is there once, and grows only with them.
  std::sort(strangers_.begin(), strangers_.end(),
            [](const WeakNode& one, const WeakNode& other) { return std::less<>()(one.get(), other.get()); });
  strangers_.erase(std::unique(strangers_.begin(), strangers_.end(),
                               [](const WeakNode& one, const WeakNode& other) { return one.get() == other.get(); }),
                   strangers_.end());
  std::erase_if(strangers_, [](const WeakNode& stranger) { return !stranger.get(); });
  // At least half the room free, so that the next look through the list is as many listings away as the widgets that it holds.
  if (strangers_.size() > strangers_.capacity() / 2) strangers_.reserve(2 * strangers_.capacity());
}

void Engine::checkThread(const char* call) const { threads::check(thread_, call, "engine"); }

}  // namespace engine
