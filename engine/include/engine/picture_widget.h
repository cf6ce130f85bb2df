#pragma once

#include "engine/frame_cache.h"
#include "engine/node.h"
#include "engine/painter.h"

namespace engine {

/// A widget that shows frames. One of them is its key frame: if that is missing when it is set, the widget shows none.
/// Frames are named as in their sheet, with or without a leading "#".
class PictureWidget : public Node {
 public:
  /// The key frame's name, also where it is missing. Read from the frame cache of the widget's engine, as `ownEngine` finds it.
  std::string_view frameName() const;
  bool hasPicture() const { return frame_ != nullptr; }

  /// Mirrors the pictures within the widget's box; its caption and children stay as they are.
  Flip flip() const { return flip_; }
  void setFlip(Flip flip) {
    checkThread("PictureWidget::setFlip");
    flip_ = flip;
  }

  /// Marks the widget as waiting for its missing key frame. Setting any picture ends the wait.
  void startWaiting() {
    checkThread("PictureWidget::startWaiting");
    waiting_ = true;
  }
  bool isWaiting() const { return waiting_; }
  /// Takes the key frame if the cache holds it by now, and says whether it did.
  bool takeFrame();

 protected:
  /// Shows the key frame, and takes its size if the widget is sized by its frames; if that throws, the widget is as it was. The call
  /// that gives it checks the thread first.
  void setKeyFrame(FrameRef key);
  /// Takes a key frame that has come since it was set, as setting it would have taken it: by default, as `setKeyFrame` does.
  virtual void takeKeyFrame(FrameRef key) { setKeyFrame(key); }
  const SpriteFrame* frame() const { return frame_; }
  const FrameRef& keyFrame() const { return key_; }
  /// Whether the widget takes the size of each key frame that it gets.
  void setSizedByFrame(bool sized) { sizedByFrame_ = sized; }
  /// The engine whose frames the widget is given, its own as `ownEngine` finds it, naming the call. A widget made while its thread had
  /// no engine is listed by the engine, so that it lets go of that engine's pictures as the engine goes. Inline, as each picture that
  /// a layout sets asks it; defined with `Engine`.
  inline Engine& pictureEngine(const char* call);
  /// Lets go of the pictures that it holds of the cache, which is going, and shows none; its size stays.
  virtual void letGoOf(const FrameCache& frames) noexcept;

 private:
  friend class Engine;

  /// What `pictureEngine` does for a widget made while its thread had no engine that the engine has not listed last.
  void listBy(Engine& engine);

  FrameRef key_;
  const SpriteFrame* frame_ = nullptr;
  Flip flip_;
  bool waiting_ = false;
  bool sizedByFrame_ = true;
  /// The number of the engine that listed the widget last, as `pictureEngine` says; 0 for none.
  std::uint32_t listedBy_ = 0;
};

}  // namespace engine
