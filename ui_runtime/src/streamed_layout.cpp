#include "ui_runtime/streamed_layout.h"

#include "engine/engine.h"

namespace ui {
namespace {

double now() { return engine::Engine::current().ports().clock.now(); }

}  // namespace

StreamedLayout::StreamedLayout(SheetList sheets) : StreamedLayout() { asyncLoadImage(sheets, {}); }

void StreamedLayout::asyncLoadImage(SheetList sheets, const std::function<void(bool)>& report) {
  engine::Engine& engine = engine::Engine::current();
  sheets_ = sheets;
  textures.reserve(sheets.size());
  for (const Literal sheet : sheets) engine.loadSheet(textures.emplace_back(engine.sheetFiles(sheet)), report, /*reload=*/false);
}

ReportingLayout::ReportingLayout(SheetList sheets, CompleteHandler handler) : completeHander(std::move(handler)), startTimes(now()) {
  asyncLoadImage(sheets, [this, self = engine::WeakNode(*this)](bool loaded) {
    if (loaded && self.get()) addImageCompleteCallBack();
  });
}

void ReportingLayout::finishConstruction() {
  createUiNodeCompelete = true;
  toCompeleteCallBack();
}

void ReportingLayout::addImageCompleteCallBack() {
  if (isOperation) return;
  isOperation = true;
  ++loadImageCompleteCount;
  toCompeleteCallBack();
}

void ReportingLayout::toCompeleteCallBack() {
  if (isDestory) return;
  isOperation = loadImageCompleteCount == textures.size() && completeHander && createUiNodeCompelete && !loadDisplayImageCompelete;
  if (!isOperation) return;

  loadDisplayImageCompelete = true;
  // Moved out for the call, which takes no memory that could run out, and given back after it if the layout is still there and has
  // no other handler by then: the handler may destroy the layout.
  struct GiveBack {
    ReportingLayout& layout;
    engine::WeakNode self;
    CompleteHandler handler;
    ~GiveBack() {
      if (self.get() && !layout.completeHander) layout.completeHander = std::move(handler);
    }
  } call{*this, engine::WeakNode(*this), std::move(completeHander)};
  call.handler(now() - startTimes);
}

}  // namespace ui
