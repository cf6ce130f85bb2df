#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/ports.h"
#include "platform/sdl/errors.h"

namespace sdl {

/// Reads and decodes sheets on a thread of its own, and delivers them in the order of request.
/// What is still on its way when the loader is destroyed is never delivered, and neither is a request that throws. Every other request
/// is delivered once, as a sheet that could not be read if anything fails on the way, which then goes on from `poll` or `finish`.
/// Before a sheet is delivered, the error handler is given a line for each file that could not be read, and for each frame whose
/// place in its picture is in doubt.
class SheetLoader final : public engine::SheetLoader {
 public:
  explicit SheetLoader(ErrorHandler onError = printToStderr);

  void load(const engine::SheetFiles& files, Delivery deliver) override;
  void poll() override;
  /// Waits for every sheet on its way and delivers it, those that the deliveries ask for too.
  void finish();

 private:
  struct Outcome {
    std::optional<engine::SpriteSheet> sheet;
    std::string error;
    /// Lines on frames of a sheet that was read, said as it is delivered.
    std::vector<std::string> doubts;
  };
  using Job = std::packaged_task<Outcome()>;
  struct Request {
    std::future<Outcome> outcome;
    Delivery deliver;
  };

  void deliverOldest();
  void work(const std::stop_token& stop);

  ErrorHandler onError_;
  std::deque<Request> requests_;  ///< The main thread's alone.

  std::mutex mutex_;
  std::condition_variable_any jobAdded_;
  std::deque<Job> jobs_;
  std::jthread worker_;  ///< Last, so that it stops before anything it uses goes.
};

}  // namespace sdl
