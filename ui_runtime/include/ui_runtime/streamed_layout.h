#pragma once

#include <functional>
#include <initializer_list>
#include <span>
#include <vector>

#include "engine/sprite_frame.h"
#include "ui_runtime/export_json_layout.h"

namespace ui {

/// Base names of sprite sheets, such as "commonUI0".
using SheetList = std::initializer_list<Literal>;

/// A layout that requests its own sprite sheets and builds its tree without waiting for them. A widget whose frame is missing takes
/// it on the first frame of the running scene that finds it in the cache.
class StreamedLayout : public ExportJsonLayout {
 public:
  /// The resolved files of the sheets, in the order of the requests.
  std::vector<engine::SheetFiles> textures;

  std::span<const Literal> sheets() const { return sheets_; }

 protected:
  explicit StreamedLayout(SheetList sheets);

 private:
  friend class ReportingLayout;
  StreamedLayout() : ExportJsonLayout(Form::streamed) {}
  void asyncLoadImage(SheetList sheets, const std::function<void(bool)>& report);

  std::vector<Literal> sheets_;
};

/// Takes the seconds that have passed since the layout began to request its sheets.
using CompleteHandler = std::function<void(double seconds)>;

/// A streamed layout that calls its owner's handler once, when its tree is built and all its sheets have arrived. If they are there
/// already, that is before the constructor returns. A sheet that cannot be read leaves the handler uncalled.
class ReportingLayout : public StreamedLayout {
 public:
  CompleteHandler completeHander;
  /// The owner sets this to silence the report. Destroying the layout does the same.
  bool isDestory = false;

  /// The clock's reading before the first request.
  double startTimes = 0;
  std::size_t loadImageCompleteCount = 0;
  /// Set while a sheet's report is handled, and for good once the layout has reported or was silenced.
  bool isOperation = false;
  bool createUiNodeCompelete = false;
  /// Whether the handler has been called.
  bool loadDisplayImageCompelete = false;

  /// Counts the report of one sheet.
  void addImageCompleteCallBack();
  /// Calls the handler if it is due. The handler may destroy the layout.
  void toCompeleteCallBack();

 protected:
  ReportingLayout(SheetList sheets, CompleteHandler handler);
  /// The last step of the layout's own constructor, when all its members are set.
  void finishConstruction();
};

}  // namespace ui

/// The constructor of a `StreamedLayout`: its class, then its sheets in the order of the requests.
#define UI_STREAMED(Class, ...)              \
  Class() : StreamedLayout({__VA_ARGS__}) {} \
  static_assert(true)

/// The constructor of a `ReportingLayout`: its class, then its sheets in the order of the requests.
#define UI_REPORTING(Class, ...)                                                                                                    \
  explicit Class(::ui::CompleteHandler handler = {}) : ReportingLayout({__VA_ARGS__}, std::move(handler)) { finishConstruction(); } \
  static_assert(true)
