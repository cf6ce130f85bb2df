#include "platform/sdl/sheet_loader.h"

#include <chrono>
#include <exception>
#include <utility>

#include "engine/first_failure.h"
#include "platform/sdl/art_files.h"

namespace sdl {

SheetLoader::SheetLoader(ErrorHandler onError)
    : onError_(std::move(onError)), worker_([this](const std::stop_token& stop) { work(stop); }) {}

void SheetLoader::load(const engine::SheetFiles& files, Delivery deliver) {
  Job job([files]() -> Outcome {
    try {
      Outcome outcome;
      outcome.sheet = readSheet(files, [&outcome](const std::string& line) { outcome.doubts.push_back(line); });
      return outcome;
    } catch (const std::exception& error) {
      return {.error = error.what()};
    }
  });
  requests_.push_back({job.get_future(), std::move(deliver)});
  try {
    const std::scoped_lock lock(mutex_);
    jobs_.push_back(std::move(job));
  } catch (...) {
    // A request that cannot be made is not delivered either.
    requests_.pop_back();
    throw;
  }
  jobAdded_.notify_one();
}

void SheetLoader::poll() {
  while (!requests_.empty() && requests_.front().outcome.wait_for(std::chrono::seconds(0)) == std::future_status::ready) deliverOldest();
}

void SheetLoader::finish() {
  while (!requests_.empty()) deliverOldest();
}

void SheetLoader::deliverOldest() {
  Request request = std::move(requests_.front());
  requests_.pop_front();
  // Whatever fails on the way, the sheet is delivered, if only as one that could not be read; the failure goes on after that.
  std::optional<engine::SpriteSheet> sheet;
  engine::FirstFailure failure;
  failure.run([&] {
    Outcome outcome = request.outcome.get();
    sheet = std::move(outcome.sheet);
    for (const std::string& line : outcome.doubts) onError_(line);
    if (!sheet) onError_(outcome.error);
  });
  failure.run([&] { request.deliver(std::move(sheet)); });
  failure.rethrow();
}

void SheetLoader::work(const std::stop_token& stop) {
  while (true) {
    std::unique_lock lock(mutex_);
    jobAdded_.wait(lock, stop, [this] { return !jobs_.empty(); });
    if (stop.stop_requested()) break;
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    lock.unlock();
    job();
  }
  SDL_TLSCleanup();  // SDL frees a thread's error text by itself only for threads that it started.
}

}  // namespace sdl
