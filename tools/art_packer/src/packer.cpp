#include "art_packer/packer.h"

#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <exception>
#include <functional>
#include <map>
#include <thread>

#include "art_packer/frame_table.h"
#include "art_packer/painter.h"
#include "art_packer/sheet_writer.h"

namespace art {
namespace {

/// Runs the task for each index below `count`, on all cores, and starts no more once one has failed (on a full disk, each would
/// fail). Then throws what the lowest failing index threw.
void inParallel(std::size_t count, const std::function<void(std::size_t)>& task) {
  std::vector<std::exception_ptr> failures(count);
  std::atomic<std::size_t> next = 0;
  std::atomic<bool> failed = false;
  const auto work = [&] {
    for (std::size_t index = next++; index < count && !failed; index = next++) {
      try {
        task(index);
      } catch (...) {
        failures[index] = std::current_exception();
        failed = true;
      }
    }
  };
  std::vector<std::thread> workers(std::max(1U, std::thread::hardware_concurrency()));
  for (std::thread& worker : workers) worker = std::thread(work);
  for (std::thread& worker : workers) worker.join();
  for (const std::exception_ptr& failure : failures) {
    if (failure) std::rethrow_exception(failure);
  }
}

/// What the libraries set up on first use, without a lock, is set up here, before the threads that paint and write would race for it.
void startLibraries() {
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  // SDL works out once which instructions the processor has. A thread that asks while another is at it can be told a smaller set,
  // and can leave it behind for the rest of the run; blending then takes code that rounds otherwise, and the art differs between runs.
  SDL_HasMMX();
}

}  // namespace

void pack(const Job& job) {
  startLibraries();

  const std::vector<Frame> frames = readFrameTables(job.tables);
  Painter painter(job.styles);
  std::vector<sdl::SurfaceHandle> pictures(frames.size());
  inParallel(frames.size(), [&](std::size_t index) {
    pictures[index] = painter.paint(frames[index]);
    if (frames[index].isLoose()) writeImage(job.output / frames[index].name, *pictures[index], job.form);
  });

  // By the path under the output folder, without the extension.
  std::map<std::filesystem::path, std::vector<Picture>> sheets;
  if (!job.sheetList.empty()) {
    for (const std::string& name : readSheetList(job.sheetList)) sheets.try_emplace(name);
  }
  for (std::size_t index = 0; index < frames.size(); ++index) {
    const Picture picture{frames[index].name, pictures[index].get()};
    for (const std::string& name : frames[index].sheets) sheets[name].push_back(picture);
    for (const std::string& name : frames[index].layouts) sheets[std::filesystem::path(layoutSheetFolder) / name].push_back(picture);
  }
  inParallel(sheets.size(), [&](std::size_t index) {
    const auto& [path, contents] = *std::next(sheets.cbegin(), static_cast<std::ptrdiff_t>(index));
    writeSheet(job.output / path.parent_path(), path.filename().string(), contents, job.form);
  });
}

}  // namespace art
