// The art as the bench's programs read it, so that what they count of it is the same wherever the build lies and whenever it runs.

#pragma once

#include <exception>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <thread>

#include "platform/sdl/errors.h"
#include "viewer/art.h"

namespace bench {

/// The folder "art" beside the running program, where the build puts the stand-in art.
inline std::filesystem::path artBesideTheProgram() { return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "art"; }

/// Makes the art's folder the working folder and names it from there, as ".". Every path that the engine builds of the art, and
/// hashes, compares and keeps (a sheet's frame list, a loose picture), is then as long in every build folder, where the folder's
/// own name moved the heap per widget by 1.5% and the instructions of the operations with it.
inline std::filesystem::path here(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::current_path(folder, error);
  if (error) throw std::runtime_error("no art in " + sdl::quote(folder.string()) + ": " + error.message());
  return ".";
}

/// Reads the art of the folder that `folder` gives into `art`, named from there (`here`), on a thread of its own, which it waits
/// for; it throws what that throws.
///
/// The reading of the sheets has a thread of its own, and which of that and the thread that asks frees what they hand each other (a
/// request, its answer) goes by their timing: asked from the thread of the operations, that left its heap otherwise from run to
/// run, and the instructions of what an operation allocates with it (`building` moved by 1%). So the reading, and the folder's name,
/// lie in the heaps of the two other threads, which the operations never take from.
inline void readArt(std::optional<viewer::Art>& art, std::filesystem::path (*folder)()) {
  std::exception_ptr failure;
  std::thread([&] {
    try {
      art.emplace(here(folder()));
    } catch (...) {
      failure = std::current_exception();
    }
  }).join();
  if (failure) std::rethrow_exception(failure);
}

}  // namespace bench
