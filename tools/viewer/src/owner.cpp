#include "viewer/owner.h"

namespace viewer {

Owner::Owner(Art& art) : art_(art) {
  restartEngine();
  loadAllSheets();
}

ui::ExportJsonLayout& Owner::build(const catalogue::Entry& entry, Timing timing) {
  const std::string* const ownSheet = art_.layoutSheet(entry.name);
  // The frames that the last layout was given of its own would reach this one: start afresh.
  if (timing == Timing::early && (ownSheet || hasOwnFrames_)) {
    restartEngine();
    loadAllSheets(ownSheet);
  }
  hasOwnFrames_ = ownSheet != nullptr;
  if (timing == Timing::late) {
    // Only a layout that has been built can tell its form.
    restartEngine();
    ui::ExportJsonLayout& layout = replaceLayout(entry);
    loadAllSheets(ownSheet);
    if (layout.form() == ui::Form::streamed) return layout;
  }
  ui::ExportJsonLayout& layout = replaceLayout(entry);
  passFrames();
  return layout;
}

void Owner::restartEngine() { engine_ = std::make_unique<engine::Engine>(art_.ports(), screen); }

ui::ExportJsonLayout& Owner::replaceLayout(const catalogue::Entry& entry) {
  engine_->scene().removeAllChildren();
  reportCount_ = 0;
  return *engine_->scene().addChild(entry.make([this](double) { ++reportCount_; }));
}

void Owner::loadAllSheets(const std::string* ownSheet) {
  for (const std::string& name : art_.sheetNames()) engine_->loadSheet(name);
  // Last, so that its frames take the place of the others'.
  if (ownSheet) engine_->loadSheet(*ownSheet);
  passFrames();
}

void Owner::passFrames() {
  // The first brings the sheets and binds their frames; the second shows that nothing happens twice.
  for (int frame = 0; frame < 2; ++frame) engine_->update(1.f / 60);
}

}  // namespace viewer
