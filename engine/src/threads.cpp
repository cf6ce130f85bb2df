/*
 * Numbers threads from one process-wide counter and ends wrong-thread calls, by an exception or,
 * for destructors, by an abort.
 */
#include "threads.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "engine/scene.h"

namespace engine {
namespace threads {
namespace {

std::atomic<std::uint64_t> numbered{0};

}  // namespace

constinit thread_local std::uint64_t number = 0;

// The counter's old value plus 1 makes the first number 1, so that 0 can mean none yet; relaxed
// order is enough, as only uniqueness matters.
std::uint64_t numberThisThread() noexcept { return number = numbered.fetch_add(1, std::memory_order_relaxed) + 1; }

void refuse(const char* call, const char* owner) {
  throw std::logic_error(std::string(call).append(" was called on a thread other than the one that made the ").append(owner));
}

void abandon(const char* destroyed) noexcept {
  std::fprintf(stderr, "%s was destroyed on a thread other than the one that made it\n", destroyed);
  std::abort();
}

}  // namespace threads

std::uint64_t Scene::threadHere() noexcept { return threads::here(); }

void Scene::checkThread(const char* call) const { threads::check(thread_, call, "scene"); }

}  // namespace engine
