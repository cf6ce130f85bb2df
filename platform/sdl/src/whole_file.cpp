#include "platform/sdl/whole_file.h"

#include <SDL_image.h>
#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <ctime>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>

#include "platform/sdl/errors.h"
#include "platform/sdl/handles.h"

namespace sdl {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void cannotWrite(const fs::path& file, const std::string& cause) {
  throw std::runtime_error("cannot write " + quote(file.string()) + ": " + cause);
}

/// The system's words for what failed the call just made.
std::string lastError() { return std::generic_category().message(errno); }

/// The cause of a failed write, or none.
using Failure = std::optional<std::string>;

/// The call, made again for as long as a signal cuts it short: the system then says EINTR, and the call has done nothing.
template <class Call>
auto untilDone(const Call& call) {
  for (;;) {
    const auto result = call();
    if (result != -1 || errno != EINTR) return result;
  }
}

/// Lets the descriptor go. The system lets it go whatever close says, so a close that a signal cut short is not made again (it
/// could close a descriptor that another thread has just been given), and it fails nothing: the bytes are where the calls before
/// it put them, on the disk for a file, taken by the device or the pipe for one written in place.
Failure letGo(int descriptor) {
  if (::close(descriptor) != 0 && errno != EINTR) return lastError();
  return std::nullopt;
}

/// Every byte to the descriptor. A write that a signal cut short goes on, and one that takes no byte without saying why fails;
/// `cause` is then the system's number for the failure, 0 where it gave none.
Failure writeAll(int descriptor, std::string_view bytes, int& cause) {
  cause = 0;
  while (!bytes.empty()) {
    const ssize_t written = untilDone([&] { return ::write(descriptor, bytes.data(), bytes.size()); });
    if (written < 0) {
      cause = errno;
      return lastError();
    }
    if (written == 0) return "the system took none of the bytes left to write";
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return std::nullopt;
}

/// What the descriptor holds, to the disk.
Failure sync(int descriptor) {
  if (untilDone([&] { return ::fsync(descriptor); }) != 0) return lastError();
  return std::nullopt;
}

/// While one lives, the thread holds SIGPIPE back, so that a write to a pipe that its reader has left fails with EPIPE and ends
/// nothing, whatever the program does with the signal, which is left as it is. The signal that such a write raises is taken off
/// again before the thread's mask is as it was, unless one was waiting already: that one is the program's, and still waits.
class PipeSignalHeldBack {
 public:
  PipeSignalHeldBack() {
    sigemptyset(&pipe_);
    sigaddset(&pipe_, SIGPIPE);
    ::pthread_sigmask(SIG_BLOCK, &pipe_, &before_);
    sigset_t waiting;
    sigemptyset(&waiting);
    ::sigpending(&waiting);
    waitedBefore_ = sigismember(&waiting, SIGPIPE) == 1;
  }
  PipeSignalHeldBack(const PipeSignalHeldBack&) = delete;
  PipeSignalHeldBack& operator=(const PipeSignalHeldBack&) = delete;
  ~PipeSignalHeldBack() { ::pthread_sigmask(SIG_SETMASK, &before_, nullptr); }

  /// After a write that failed with EPIPE, which raised the signal for this thread.
  void takeRaised() const {
    if (waitedBefore_) return;
    const timespec none{};
    untilDone([&] { return ::sigtimedwait(&pipe_, nullptr, &none); });
  }

 private:
  sigset_t pipe_{};
  sigset_t before_{};
  bool waitedBefore_ = false;
};

/// A device or a pipe takes the bytes as they come; there is no file beside it to write first. The open of a pipe waits for a
/// reader, and goes on waiting where a signal cuts it short; a reader that leaves before the last byte fails the write.
void writeInPlace(const fs::path& file, std::string_view bytes) {
  const int descriptor = untilDone([&] { return ::open(file.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC); });
  if (descriptor < 0) cannotWrite(file, lastError());
  Failure failure;
  {
    const PipeSignalHeldBack held;
    int cause = 0;
    failure = writeAll(descriptor, bytes, cause);
    if (cause == EPIPE) held.takeRaised();
  }
  const Failure closing = letGo(descriptor);
  if (failure) cannotWrite(file, *failure);
  if (closing) cannotWrite(file, *closing);
}

/// Where the bytes of `file` go: the name that its links lead to, one after another, which need not be there yet; `file` itself
/// where it is no link. Throws as `writeWholeFile` does where the links lead round in a loop.
fs::path endOfLinks(const fs::path& file) {
  // As many as the system follows before it gives up.
  constexpr int mostLinks = 40;
  fs::path at = file;
  for (int links = 0;; ++links) {
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(at, error))) return at;
    if (links == mostLinks) cannotWrite(file, std::generic_category().message(ELOOP));
    const fs::path to = fs::read_symlink(at, error);
    if (error) cannotWrite(file, error.message());
    at = to.is_absolute() ? to : at.parent_path() / to;
  }
}

/// The new file beside the old one, until it takes the old one's name: closed and removed where it does not.
class PartFile {
 public:
  PartFile(fs::path path, int descriptor) : path_(std::move(path)), descriptor_(descriptor) {}
  PartFile(const PartFile&) = delete;
  PartFile& operator=(const PartFile&) = delete;
  ~PartFile() {
    if (descriptor_ >= 0) ::close(descriptor_);
    if (!named_) untilDone([&] { return ::unlink(path_.c_str()); });
  }

  Failure close() { return letGo(std::exchange(descriptor_, -1)); }
  Failure rename(const fs::path& to) {
    if (untilDone([&] { return ::rename(path_.c_str(), to.c_str()); }) != 0) return lastError();
    named_ = true;
    return std::nullopt;
  }

 private:
  fs::path path_;
  int descriptor_;
  bool named_ = false;
};

/// The file written again keeps its owner and group where the process may give them, and then its permissions, which a change of
/// owner clears of the bits that run a program as its owner or group, as a write does where the process may not keep them: so
/// this comes after the last byte. The system gives the bit that runs it as its group only where the process is in the group that
/// the file has by then, and clears it, saying nothing, where it is not: no call of the process's could keep it.
Failure keepOwnerAndMode(int descriptor, const struct stat& old) {
  struct stat made {};
  if (untilDone([&] { return ::fstat(descriptor, &made); }) != 0) return lastError();
  if ((made.st_uid != old.st_uid || made.st_gid != old.st_gid) &&
      untilDone([&] { return ::fchown(descriptor, old.st_uid, old.st_gid); }) != 0 && errno != EPERM)
    return lastError();
  if (untilDone([&] { return ::fchmod(descriptor, old.st_mode & 07777); }) != 0) return lastError();
  return std::nullopt;
}

/// The folder's new entry for the file, to the disk, so that after a crash the name holds the new bytes and no part file is left.
/// A folder that cannot be opened to read, or on a disk that does not sync folders, is left as it is; a folder opened to read
/// holds nothing that its close could lose.
Failure syncFolderOf(const fs::path& file) {
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  const int descriptor = untilDone([&] { return ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
  if (descriptor < 0) return std::nullopt;
  const int error = untilDone([&] { return ::fsync(descriptor); }) == 0 ? 0 : errno;
  ::close(descriptor);
  if (error == 0 || error == EINVAL) return std::nullopt;
  return std::generic_category().message(error);
}

/// A name beside the file that no other writer, in this process or another, takes at the same time.
fs::path partName(const fs::path& file) {
  static std::atomic<unsigned> made = 0;
  fs::path part = file;
  part += '.' + std::to_string(::getpid()) + '-' + std::to_string(made++) + ".part";
  return part;
}

/// The bytes that the image library writes, kept in memory, where a write cannot fail unseen. They are written from start to end.
class MemoryFile {
 public:
  MemoryFile() : stream_(orThrow(SDL_AllocRW(), "cannot make a picture's file in memory")) {
    stream_->type = SDL_RWOPS_UNKNOWN;
    stream_->hidden.unknown.data1 = this;
    stream_->size = [](SDL_RWops* stream) { return static_cast<Sint64>(of(stream).bytes_.size()); };
    stream_->seek = [](SDL_RWops*, Sint64, int) -> Sint64 {
      return SDL_SetError("a picture's file in memory is written from start to end");
    };
    stream_->read = [](SDL_RWops*, void*, std::size_t, std::size_t) -> std::size_t { return 0; };
    stream_->write = write;
    stream_->close = [](SDL_RWops*) { return 0; };
  }

  SDL_RWops* stream() const { return stream_.get(); }
  /// Throws std::bad_alloc if a write ran out of memory.
  const std::string& bytes() const {
    if (outOfMemory_) throw std::bad_alloc();
    return bytes_;
  }

 private:
  static MemoryFile& of(SDL_RWops* stream) { return *static_cast<MemoryFile*>(stream->hidden.unknown.data1); }

  static std::size_t write(SDL_RWops* stream, const void* data, std::size_t size, std::size_t count) {
    MemoryFile& file = of(stream);
    try {
      file.bytes_.append(static_cast<const char*>(data), size * count);
    } catch (const std::bad_alloc&) {
      file.outOfMemory_ = true;
      return 0;
    }
    return count;
  }

  Handle<SDL_RWops, SDL_FreeRW> stream_;
  std::string bytes_;
  bool outOfMemory_ = false;
};

}  // namespace

void writeWholeFile(const fs::path& file, std::string_view bytes) {
  // Through its links, to the file that they lead to, which may not be there yet; the links stay as they are.
  const fs::path place = endOfLinks(file);
  const auto fail = [&](const std::string& cause) {
    cannotWrite(file, place == file ? cause : "it links to " + quote(place.string()) + ": " + cause);
  };
  struct stat old {};
  const bool exists = untilDone([&] { return ::stat(place.c_str(), &old); }) == 0;
  // A file whose mode cannot be read would lose it.
  if (!exists && errno != ENOENT) fail(lastError());
  if (exists && !S_ISREG(old.st_mode) && !S_ISDIR(old.st_mode)) return writeInPlace(file, bytes);
  const bool writtenAgain = exists && S_ISREG(old.st_mode);

  const fs::path partPath = partName(place);
  // Until it has the old file's mode, the new one lets no one read it whom the old one kept out.
  const mode_t permissions = writtenAgain ? old.st_mode & 0777 : 0666;
  const int descriptor = untilDone([&] { return ::open(partPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, permissions); });
  if (descriptor < 0) fail(lastError());
  PartFile part(partPath, descriptor);
  int cause = 0;
  Failure failure = writeAll(descriptor, bytes, cause);
  if (!failure && writtenAgain) failure = keepOwnerAndMode(descriptor, old);
  if (!failure) failure = sync(descriptor);
  if (const Failure closing = part.close(); !failure) failure = closing;
  if (!failure) failure = part.rename(place);
  if (!failure) failure = syncFolderOf(place);
  if (failure) fail(*failure);
}

void saveImage(const fs::path& file, SDL_Surface& picture, std::optional<int> jpegQuality) {
  const MemoryFile memory;
  const int status =
      jpegQuality ? IMG_SaveJPG_RW(&picture, memory.stream(), 0, *jpegQuality) : IMG_SavePNG_RW(&picture, memory.stream(), 0);
  if (status != 0) cannotWrite(file, SDL_GetError());
  writeWholeFile(file, memory.bytes());
}

}  // namespace sdl
