/*
 * Defines file calls such as open, write and rename in the program itself, so that its calls land
 * here before the system's. Each one reports to the SystemCalls object of the calling thread,
 * which keeps a log and may answer with a planned fault; otherwise the call goes on to the system.
 * A thread without such an object passes straight through. Calls that get only a descriptor are
 * logged under the path that open noted for it, until close forgets it.
 */
#include "support/system_calls.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdarg>

namespace support {
namespace {

// One recorder per thread at a time: the constructor takes this place and the destructor leaves it
// null, so recorders are not nested.
thread_local SystemCalls* current = nullptr;

}  // namespace

SystemCalls::SystemCalls(std::vector<Fault> faults) : faults_(std::move(faults)) { current = this; }
SystemCalls::~SystemCalls() { current = nullptr; }

SystemCalls* systemCallsOfThisThread() { return current; }

std::vector<std::string> SystemCalls::namesOf(const std::string& pathEnd) const {
  std::vector<std::string> names;
  for (const Call& call : calls_) {
    if (call.path.ends_with(pathEnd)) names.push_back(call.name);
  }
  return names;
}

// Counts the earlier calls of that name, whatever their path, before adding this one: a fault on
// "write" with before = 1 strikes the second write. The pointer returned leads into faults_, so it
// must not outlive the recorder.
const SystemCalls::Fault* SystemCalls::record(const char* name, std::string path, mode_t permissions) {
  const auto made = static_cast<std::size_t>(std::ranges::count(calls_, name, &Call::name));
  calls_.push_back({name, std::move(path), permissions});
  const auto fault = std::ranges::find_if(faults_, [&](const Fault& each) { return each.call == name && each.before == made; });
  return fault == faults_.end() ? nullptr : &*fault;
}

// The system reuses the numbers of closed descriptors, so an old entry goes first and each number
// has at most one path.
void SystemCalls::opened(int descriptor, std::string path) {
  std::erase_if(open_, [&](const auto& each) { return each.first == descriptor; });
  open_.emplace_back(descriptor, std::move(path));
}

void SystemCalls::closed(int descriptor) {
  std::erase_if(open_, [&](const auto& each) { return each.first == descriptor; });
}

// Empty for a descriptor that was not opened through open while this recorder was current, such as
// standard output.
std::string SystemCalls::pathOf(int descriptor) const {
  const auto found = std::ranges::find(open_, descriptor, &std::pair<int, std::string>::first);
  return found == open_.end() ? std::string() : found->second;
}

}  // namespace support

namespace {

using support::SystemCalls;

/// The system's own call of that name, which the one here stands in front of.
template <class Function>
Function* systemsOwn(const char* name) {
  // RTLD_NEXT skips the definitions here; calling the function by its plain name would come back
  // to this file and recurse.
  return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

/// The permissions of the file that a descriptor opened while the calls are counted leads to, or 0.
mode_t permissionsOf(int descriptor) {
  const SystemCalls* const calls = support::systemCallsOfThisThread();
  struct stat status {};
  // Asks the system's fstat directly, so that this look neither shows up in the log nor uses up a
  // fault meant for the tested code.
  if (!calls || calls->pathOf(descriptor).empty() || systemsOwn<int(int, struct stat*)>("fstat")(descriptor, &status) != 0) return 0;
  return status.st_mode & 07777;
}

/// Counts the call on this thread and makes its fault, if it has one: true where the call is to go on to the system.
template <class Result>
bool goesOn(const char* name, const std::string& path, Result& result, const SystemCalls::Fault** fault = nullptr, mode_t permissions = 0) {
  SystemCalls* const calls = support::systemCallsOfThisThread();
  if (!calls) return true;
  const SystemCalls::Fault* const made = calls->record(name, path, permissions);
  if (fault) *fault = made;
  // A fault with error 0 does not stop the call here; the caller learns of it through `fault`, as
  // write does to shorten itself.
  if (!made || made->error == 0) return true;
  errno = made->error;
  result = -1;
  return false;
}

std::string pathOf(int descriptor) {
  const SystemCalls* const calls = support::systemCallsOfThisThread();
  return calls ? calls->pathOf(descriptor) : std::string();
}

}  // namespace

// The calls that stand in front of the system's, for the whole program.

extern "C" int open(const char* path, int flags, ...) {
  mode_t mode = 0;
  // The mode may be read only if the caller passed one. O_TMPFILE contains the bit of O_DIRECTORY,
  // so all its bits are compared; otherwise opening a plain directory would read an argument that
  // is not there.
  if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE) {
    va_list arguments;
    va_start(arguments, flags);
    mode = va_arg(arguments, mode_t);
    va_end(arguments);
  }
  int result = 0;
  if (!goesOn("open", path, result)) return result;
  result = systemsOwn<int(const char*, int, ...)>("open")(path, flags, mode);
  if (SystemCalls* const calls = support::systemCallsOfThisThread(); calls && result >= 0) calls->opened(result, path);
  return result;
}

extern "C" ssize_t write(int descriptor, const void* bytes, size_t count) {
  ssize_t result = 0;
  const SystemCalls::Fault* fault = nullptr;
  if (!goesOn("write", pathOf(descriptor), result, &fault, permissionsOf(descriptor))) return result;
  // The fault's error is 0 here, so it is a short write: with taken = 3, a write of 10 bytes
  // passes on 3 and returns 3.
  if (fault) {
    if (fault->taken == 0) return 0;
    count = std::min(count, fault->taken);
  }
  return systemsOwn<ssize_t(int, const void*, size_t)>("write")(descriptor, bytes, count);
}

extern "C" int fsync(int descriptor) {
  int result = 0;
  if (!goesOn("fsync", pathOf(descriptor), result)) return result;
  return systemsOwn<int(int)>("fsync")(descriptor);
}

extern "C" int close(int descriptor) {
  int result = 0;
  // Looked up before the entry is dropped below, or the log would hold an empty path.
  const std::string path = pathOf(descriptor);
  const bool goes = goesOn("close", path, result);
  if (SystemCalls* const calls = support::systemCallsOfThisThread()) calls->closed(descriptor);
  // As the system does where it fails: the descriptor is gone, whatever the error.
  const int closed = systemsOwn<int(int)>("close")(descriptor);
  return goes ? closed : result;
}

extern "C" int stat(const char* path, struct stat* status) noexcept {
  int result = 0;
  if (!goesOn("stat", path, result)) return result;
  return systemsOwn<int(const char*, struct stat*)>("stat")(path, status);
}

extern "C" int fstat(int descriptor, struct stat* status) noexcept {
  int result = 0;
  if (!goesOn("fstat", pathOf(descriptor), result)) return result;
  return systemsOwn<int(int, struct stat*)>("fstat")(descriptor, status);
}

extern "C" int fchmod(int descriptor, mode_t mode) noexcept {
  int result = 0;
  if (!goesOn("fchmod", pathOf(descriptor), result)) return result;
  return systemsOwn<int(int, mode_t)>("fchmod")(descriptor, mode);
}

extern "C" int fchown(int descriptor, uid_t owner, gid_t group) noexcept {
  int result = 0;
  if (!goesOn("fchown", pathOf(descriptor), result)) return result;
  return systemsOwn<int(int, uid_t, gid_t)>("fchown")(descriptor, owner, group);
}

// Logged under the new name only. A descriptor still open on the file keeps the path it was opened
// with.
extern "C" int rename(const char* from, const char* to) noexcept {
  int result = 0;
  if (!goesOn("rename", to, result)) return result;
  return systemsOwn<int(const char*, const char*)>("rename")(from, to);
}

extern "C" int unlink(const char* path) noexcept {
  int result = 0;
  if (!goesOn("unlink", path, result)) return result;
  return systemsOwn<int(const char*)>("unlink")(path);
}
