#include "platform/sdl/mapped_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <stdexcept>

#include "platform/sdl/errors.h"

namespace sdl {
namespace {

[[noreturn]] void fail(const std::string& what, const std::string& path, const char* cause) {
  throw std::runtime_error("cannot " + what + " " + quote(path) + ": " + cause);
}

/// A mapping that a read past its file's end does not end the process for. The system tells of such a read, of a page that the
/// file no longer has, by a bus error, which `onBusError` answers here; all else is lock-free, as a signal handler needs.
struct Guard {
  std::atomic<bool> taken{false};
  std::atomic<std::uintptr_t> begin{0};
  std::atomic<std::uintptr_t> end{0};
  std::atomic<bool> cut{false};
};
std::array<Guard, MappedFile::mostGuarded> guards;
/// What the process did on a bus error before this answered it, and does on one that is not of a guarded mapping.
struct sigaction before {};
std::once_flag answering;

/// Takes the bytes of the mapping that the read met as zeros, all of them, so that every read of it from then on agrees, and lets
/// the read go on; passes any other bus error on.
void onBusError(int signal, siginfo_t* info, void* context) {
  const int error = errno;
  const auto at = reinterpret_cast<std::uintptr_t>(info->si_addr);
  for (Guard& guard : guards) {
    const std::uintptr_t begin = guard.begin.load(std::memory_order_acquire);
    const std::uintptr_t end = guard.end.load(std::memory_order_acquire);
    if (info->si_code != BUS_ADRERR || begin == 0 || at < begin || at >= end) continue;
    // The system's own call, as a library in front of it may not be one that a signal handler can make.
    const long zeros = ::syscall(SYS_mmap, begin, end - begin, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0);
    if (zeros == -1) break;
    guard.cut.store(true, std::memory_order_release);
    errno = error;
    return;
  }
  const bool handled = before.sa_handler != SIG_DFL && before.sa_handler != SIG_IGN;
  if (handled && (before.sa_flags & SA_SIGINFO) != 0) {
    before.sa_sigaction(signal, info, context);
  } else if (handled) {
    before.sa_handler(signal);
  } else if (before.sa_handler == SIG_DFL || info->si_code > 0) {
    // As it would have been: the signal comes again once this returns, and ends the process, as a fault does even where it was to
    // be ignored. One that a process sent and that was to be ignored is.
    ::sigaction(SIGBUS, &before, nullptr);
    ::raise(SIGBUS);
  }
  errno = error;
}

void answerBusErrors() {
  struct sigaction answer {};
  answer.sa_sigaction = onBusError;
  answer.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_RESTART;
  sigemptyset(&answer.sa_mask);
  ::sigaction(SIGBUS, &answer, &before);
}

}  // namespace

MappedFile::MappedFile(const std::string& path) {
  const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0) fail("open", path, std::strerror(errno));
  const auto map = [&]() -> const char* {
    struct stat status {};
    if (::fstat(file, &status) != 0) return std::strerror(errno);
    if (!S_ISREG(status.st_mode)) return "it is not a file";
    if (status.st_size == 0) return "it is empty";
    const auto size = static_cast<std::size_t>(status.st_size);
    void* const mapped = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file, 0);
    if (mapped == MAP_FAILED) return std::strerror(errno);
    data_ = static_cast<const std::byte*>(mapped);
    size_ = size;
    return nullptr;
  };
  const char* const cause = map();
  // The mapping outlives the descriptor.
  ::close(file);
  if (cause) fail("map", path, cause);

  std::call_once(answering, answerBusErrors);
  for (std::size_t place = 0; place < guards.size(); ++place) {
    Guard& guard = guards[place];
    if (guard.taken.exchange(true)) continue;
    guard.cut.store(false);
    guard.end.store(reinterpret_cast<std::uintptr_t>(data_) + size_, std::memory_order_release);
    guard.begin.store(reinterpret_cast<std::uintptr_t>(data_), std::memory_order_release);
    guard_ = place;
    break;
  }
}

// A mapped file holds its mapping from its making on.
MappedFile::~MappedFile() {
  if (guard_ < guards.size()) {
    Guard& guard = guards[guard_];
    guard.begin.store(0, std::memory_order_release);
    guard.end.store(0, std::memory_order_release);
    guard.taken.store(false);
  }
  ::munmap(const_cast<std::byte*>(data_), size_);
}

bool MappedFile::cutShort() const { return guard_ < guards.size() && guards[guard_].cut.load(std::memory_order_acquire); }

}  // namespace sdl
