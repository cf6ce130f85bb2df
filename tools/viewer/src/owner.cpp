#include "viewer/owner.h"

namespace viewer {

Owner::Owner(Art& art) : art_(art) {
  restartEngine();
  loadAllSheets();
}

ui::ExportJsonLayout& Owner::build(const catalogue::Entry& entry, Timing timing) {
  if (timing == Timing::late) {
    // Only a layout that has been built can tell its form.
    restartEngine();
    ui::ExportJsonLayout& layout = replaceLayout(entry);
    loadAllSheets();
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

void Owner::loadAllSheets() {
  for (const std::string& name : art_.sheetNames()) engine_->loadSheet(name);
  passFrames();
}

void Owner::passFrames() {
  // The first brings the sheets and binds their frames; the second shows that nothing happens twice.
  for (int frame = 0; frame < 2; ++frame) engine_->update(1.f / 60);
}

}  // namespace viewer
