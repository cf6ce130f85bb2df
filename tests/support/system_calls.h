#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>
#include <vector>

namespace support {

/// The calls to the system's files that this thread makes while one lives, in order, and failures made of them on purpose.
/// Linking system_calls.cpp puts it between the program and the system: other threads, and this one before and after, call
/// the system as ever. One lives on a thread at a time.
class SystemCalls {
 public:
  struct Call {
    /// "stat", "open", "fstat", "write", "fsync", "fchmod", "fchown", "close", "rename" or "unlink".
    std::string name;
    /// The file's path, or the path that the descriptor was opened by (empty for one opened before, or closed since); for a
    /// rename, the new name.
    std::string path;
    /// For a write on a descriptor opened while this lives, the permissions of its file as the write is made.
    mode_t permissions = 0;
    friend bool operator==(const Call&, const Call&) = default;
  };

  /// What the system is made to do, in place of what it would do, at the call of that name made so many times before (from 0).
  /// With an `error`, the call does nothing and fails with it; without, a write takes at most `taken` bytes, none if 0.
  struct Fault {
    std::string call;
    std::size_t before = 0;
    int error = 0;
    std::size_t taken = 0;
  };

  explicit SystemCalls(std::vector<Fault> faults = {});
  SystemCalls(const SystemCalls&) = delete;
  SystemCalls& operator=(const SystemCalls&) = delete;
  ~SystemCalls();

  const std::vector<Call>& calls() const { return calls_; }
  /// The names of the calls made, of a file whose path ends so, or of all files.
  std::vector<std::string> namesOf(const std::string& pathEnd = "") const;

  /// For the calls that stand in for the system's: the fault to make of this call, if any, once it is counted.
  const Fault* record(const char* name, std::string path, mode_t permissions = 0);
  /// The path that a descriptor was opened by, from now on, until it is closed.
  void opened(int descriptor, std::string path);
  void closed(int descriptor);
  std::string pathOf(int descriptor) const;

 private:
  std::vector<Fault> faults_;
  std::vector<Call> calls_;
  std::vector<std::pair<int, std::string>> open_;
};

/// The one that lives on this thread, if one does.
SystemCalls* systemCallsOfThisThread();

}  // namespace support
