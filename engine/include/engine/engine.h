#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/frame_cache.h"
#include "engine/picture_widget.h"
#include "engine/ports.h"
#include "engine/scene.h"

namespace engine {

class PictureWidget;

/// The frame cache and the running scene, on a set of ports. It is the current engine of the thread that made it while it lives, which
/// is how widgets find it; engines may be nested, the innermost being current, and each thread has its own. An engine, its frame
/// cache, its scene and the nodes made under it belong to that thread: they are used and destroyed there alone.
///
/// What reaches the engine's state from another thread throws `std::logic_error` before it changes anything, what a scroll view keeps
/// of how far its rows reach included, with one line that names the call and what it reached: "Label::setText was called on a thread
/// other than the one that made the scene". These are
/// - every call of the engine, of its frame cache and of its scene, as `threadChecks::ofTheEngine` lists them;
/// - on a node in the running scene, every call that changes it, as `threadChecks::refused` lists them. The running scene is every
///   node that it draws (`Node::isRunning`): the nodes below it, and what a node below it draws as a part of itself, a button's
///   caption and the nodes that the caption holds, which join and leave the scene with the button. One rule holds them all;
/// - on any node, what reads its engine's frames or ports, which throws on another thread and also once that engine is gone, with
///   "... was called on a widget whose engine is gone": the calls of `threadChecks::readingTheEngine`, and a picture's `setFrame`,
///   `setFile`, `setImages` and `takeFrame`.
///
/// Not checked is the scene's own node, which has no parent, but for its `setVisible`, which writes what the touches read of what
/// shows: its other setters, and what reads any node's own values, such as `z()` or `position()`, are for the scene's thread, and
/// called on another while that thread runs they are a data race, whose outcome C++ does not define.
///
/// An engine destroyed on another thread ends the process with a line that says so. A node joins only nodes made under the same
/// engine, and so only that engine's scene (see `Node::addChild`). Once the engine that a widget was made under is gone, the widget
/// refuses what would read that engine, as above, and its other calls work on what it holds itself. A widget made while its thread had
/// no engine takes its frames from the one current as it is given them, and lets go of them as that engine goes, showing none.
/// The calls on nodes by the names that their refusals give, as the engine's comment says.
namespace threadChecks {

inline constexpr std::string_view refused[] = {"Node::addChild",
                                               "Node::removeFromParent",
                                               "Node::removeAllChildren",
                                               "Node::addUpdate",
                                               "Node::onTouch",
                                               "Node::onTap",
                                               "Node::setVisible",
                                               "Node::setSize",
                                               "Node::setPosition",
                                               "Node::setAnchor",
                                               "Node::setScale",
                                               "Node::setRotation",
                                               "Node::setZ",
                                               "Node::setTag",
                                               "Node::setOpacity",
                                               "Node::setCascadesOpacity",
                                               "Node::setTouchEnabled",
                                               "Node::setSwallowsTouches",
                                               "Node::setMember",
                                               "Node::createSubChildren",
                                               "WeakNode::WeakNode",
                                               "ImageView::setFrame",
                                               "ImageView::setFile",
                                               "ImageView::scaleToFit",
                                               "ImageView::setLayoutSize",
                                               "ImageView::setNineSlice",
                                               "PictureWidget::setFlip",
                                               "PictureWidget::startWaiting",
                                               "PictureWidget::takeFrame",
                                               "LoadingBar::setFrame",
                                               "LoadingBar::setPercent",
                                               "ColourLayer::setColour",
                                               "Control::setEnabled",
                                               "Control::setButtonSize",
                                               "Control::setNineSlice",
                                               "Button::setImages",
                                               "Button::setCaption",
                                               "Button::setCaptionText",
                                               "Button::onClick",
                                               "CheckBox::setImages",
                                               "CheckBox::onToggle",
                                               "CheckBox::setSelected",
                                               "Label::setText",
                                               "Label::setFontSize",
                                               "Label::setWrapBox",
                                               "Label::setAlignment",
                                               "Label::setColour",
                                               "TextField::setText",
                                               "TextField::setPlaceholder",
                                               "TextField::setMaxLength",
                                               "TextField::onChange",
                                               "TextField::type",
                                               "TextField::deleteBackward",
                                               "TextField::setComposition",
                                               "TextField::setColour",
                                               "ScrollView::setDirection",
                                               "ScrollView::setContentSize",
                                               "ScrollView::scrollTo",
                                               "ScrollView::setBounces",
                                               "ListView::setAlignment",
                                               "ListView::arrange"};
/// Refused on another thread wherever the node is, as they read its engine; a label that has measured what is asked reads none.
inline constexpr std::string_view readingTheEngine[] = {
    "PictureWidget::frameName", "Button::images", "CheckBox::images", "Label::size", "Label::height", "Painter::paint"};
/// The calls of the engine, of its frame cache and of its scene, every one of which is refused on another thread.
inline constexpr std::string_view ofTheEngine[] = {"Engine::ports",      "Engine::number",      "Engine::frames",      "Engine::scene",
                                                   "Engine::screenSize", "Engine::sheetFiles",  "Engine::loadSheet",   "Engine::looseImage",
                                                   "Engine::update",     "FrameCache::add",     "FrameCache::find",    "FrameCache::ref",
                                                   "FrameCache::holds",  "Scene::update",       "Scene::updateCount",  "Scene::paint",
                                                   "Scene::touch",       "Scene::captureTouch", "Scene::focusedField", "Scene::focus"};

}  // namespace threadChecks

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

  const Ports& ports() const {
    checkThread("Engine::ports");
    return ports_;
  }
  /// The engine's own number, which no other engine of the process has had.
  std::uint32_t number() const {
    checkThread("Engine::number");
    return number_;
  }
  FrameCache& frames() {
    checkThread("Engine::frames");
    return frames_;
  }
  Scene& scene() {
    checkThread("Engine::scene");
    return scene_;
  }
  Size screenSize() const {
    checkThread("Engine::screenSize");
    return scene_.size();
  }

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
  // Which reach the frames, the ports and the number of an engine that they found among the calling thread's current engines, and
  // so on its own thread, without checking it again.
  friend class Node;
  friend class PictureWidget;
  friend struct MeasureKey;
  class Sheets;

  /// Lists a widget made while its thread had no engine as one that takes pictures from this engine's frame cache, so that it lets go
  /// of them as the engine goes. It may throw `std::bad_alloc`, which leaves the list holding the widgets that it held.
  void list(PictureWidget& widget);
  /// Drops from that list the widgets that are gone and those listed twice, and leaves it room for as many more as it holds. It may
  /// throw `std::bad_alloc`, which leaves the list holding the same widgets.
  void makeRoomForStrangers();

  /// Throws if called on a thread other than the engine's.
  void checkThread(const char* call) const;
  /// Refuses a call on a node made under the engine with that number, which is not among the calling thread's engines: it is
  /// another thread's, or gone.
  [[noreturn]] static void refuseOther(std::uint32_t number, const char* call);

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
  Engine* outer_ = nullptr;
  /// The widgets that `list` has listed, some of which may be gone or listed twice since the list last made room.
  std::vector<WeakNode> strangers_;

  /// The innermost engine of the calling thread, if it has one.
  static constinit thread_local Engine* current_;
};

// The weights here, in `ownEngineIfAny` and in the thread checks of `~Engine` and `~Scene`, together: a fill of 100 guild rows
// 64.1 against 66.1 µs without them.
inline Engine& Node::foundOwnEngine(const char* call) const {
  // Mostly the current one.
  Engine* const current = Engine::current_;
  if (current && current->number_ == engine_) [[likely]]
    return *current;
  return ownOuterEngine(call);
}

inline Engine* Node::ownEngineIfAny(const char* call) const {
  Engine* const current = Engine::current_;
  if (current && current->number_ == engine_) [[likely]]
    return current;
  return engine_ == 0 ? current : &ownOuterEngine(call);
}

inline Engine& PictureWidget::pictureEngine(const char* call) {
  Engine& engine = foundOwnEngine(call);
  if (engineNumber() == 0 && listedBy_ != engine.number_) listBy(engine);
  return engine;
}

inline FrameCache& Node::framesOf(Engine& engine) { return engine.frames_; }

inline const Ports& Node::portsOf(const Engine& engine) { return engine.ports_; }

inline const Engine* Node::ownEngineIfCurrent() const {
  const Engine* const current = Engine::current_;
  return current && current->number_ == engine_ ? current : nullptr;
}

}  // namespace engine
