#include "platform/sdl/whole_file.h"

#include <SDL_image.h>
#include <fcntl.h>
#include <pthread.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <ctime>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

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

/// While one lives, the thread holds SIGPIPE back, so that a write to a pipe or a socket that its reader has left fails with EPIPE and
/// ends nothing, whatever the program does with the signal, which is left as it is. Such a write raises the signal for the thread
/// alone, never for the process, and a standard signal waits at most once for each: so the write's is taken off again before the
/// thread's mask is as it was, unless one waited for the thread already, with which the write's merged. One that waits for the
/// process, which the system tells together with the thread's, is the program's and is left waiting.
class PipeSignalHeldBack {
 public:
  PipeSignalHeldBack() {
    sigemptyset(&pipe_);
    sigaddset(&pipe_, SIGPIPE);
    ::pthread_sigmask(SIG_BLOCK, &pipe_, &before_);
    sigset_t waiting;
    sigemptyset(&waiting);
    ::sigpending(&waiting);
    if (sigismember(&waiting, SIGPIPE) != 1) return;
    // For the thread or for the process: the thread's own, if there is one, is taken and given back as it was.
    if (const std::optional<siginfo_t> own = takeThreadsOwn()) {
      threadsOwnBefore_ = true;
      siginfo_t again = *own;
      ::syscall(SYS_rt_tgsigqueueinfo, ::getpid(), ::gettid(), SIGPIPE, &again);
    }
  }
  PipeSignalHeldBack(const PipeSignalHeldBack&) = delete;
  PipeSignalHeldBack& operator=(const PipeSignalHeldBack&) = delete;
  ~PipeSignalHeldBack() { ::pthread_sigmask(SIG_SETMASK, &before_, nullptr); }

  /// After a write that failed with EPIPE, which raised the signal for this thread.
  void takeRaised() const {
    if (!threadsOwnBefore_) takeThreadsOwn();
  }

 private:
  /// Takes the SIGPIPE that waits for this thread, and none that waits for the process: what it took where it was not the mark. The
  /// mark, sent to the thread, merges with one that waits for it already, and the system hands out the thread's own before the
  /// process's, so that one is taken whether one waited for the thread or not.
  std::optional<siginfo_t> takeThreadsOwn() const {
    static const char mark = 0;
    sigval value{};
    value.sival_ptr = const_cast<char*>(&mark);
    if (::pthread_sigqueue(::pthread_self(), SIGPIPE, value) != 0) return std::nullopt;
    siginfo_t taken{};
    const timespec none{};
    if (untilDone([&] { return ::sigtimedwait(&pipe_, &taken, &none); }) != SIGPIPE) return std::nullopt;
    if (taken.si_code == SI_QUEUE && taken.si_pid == ::getpid() && taken.si_value.sival_ptr == &mark) return std::nullopt;
    return taken;
  }

  sigset_t pipe_{};
  sigset_t before_{};
  bool threadsOwnBefore_ = false;
};

/// The names that the links of `file` lead to, one after another: the last is where its bytes go, which need not be there yet; none
/// where `file` is no link. Throws as `writeWholeFile` does where the links lead round in a loop.
std::vector<fs::path> linksOf(const fs::path& file) {
  // As many as the system follows before it gives up.
  constexpr int mostLinks = 40;
  std::vector<fs::path> names;
  for (int links = 0;; ++links) {
    const fs::path& at = names.empty() ? file : names.back();
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(at, error))) return names;
    if (links == mostLinks) cannotWrite(file, std::generic_category().message(ELOOP));
    const fs::path to = fs::read_symlink(at, error);
    if (error) cannotWrite(file, error.message());
    names.push_back(to.is_absolute() ? to : at.parent_path() / to);
  }
}

/// The folder, as the system names it, in which the name lies, where it is one of the system's folders of what processes hold, such as
/// /proc/P/fd and /proc/P/task/T/fd, where /dev/fd, /dev/stdout and /proc/self/fd lead: a link there leads to what the process
/// holds, a descriptor or a mapped file, whatever name it gives.
std::optional<fs::path> processFolderOf(const fs::path& name) {
  std::error_code error;
  fs::path folder = fs::canonical(name.parent_path(), error);
  if (error || !folder.native().starts_with("/proc/")) return std::nullopt;
  return folder;
}

/// Whether `file` or one of the names that its links lead to lies in a folder of what a process holds.
bool throughAProcess(const fs::path& file, const std::vector<fs::path>& links) {
  return processFolderOf(file) || std::ranges::any_of(links, [](const fs::path& name) { return processFolderOf(name).has_value(); });
}

/// The process's own descriptor that `file` or one of the names that its links lead to is, as /proc/self/fd names it; -1 where there
/// is none. A name past one
/// of them is what the descriptor's link gives, which names no descriptor, so the one found is the one that `file` leads to.
int ownDescriptor(const fs::path& file, const std::vector<fs::path>& links) {
  std::error_code error;
  const fs::path folders[] = {fs::canonical("/proc/self/fd", error), fs::canonical("/proc/thread-self/fd", error)};
  const auto descriptorNamed = [&](const fs::path& name) {
    const std::optional<fs::path> folder = processFolderOf(name);
    if (!folder || std::ranges::find(folders, *folder) == std::end(folders)) return -1;
    const std::string number = name.filename().string();
    int descriptor = 0;
    return std::from_chars(number.data(), number.data() + number.size(), descriptor).ec == std::errc() ? descriptor : -1;
  };
  if (const int descriptor = descriptorNamed(file); descriptor >= 0) return descriptor;
  for (const fs::path& name : links) {
    if (const int descriptor = descriptorNamed(name); descriptor >= 0) return descriptor;
  }
  return -1;
}

/// A stream connection to the socket bound at that name, or -1 with errno saying why there is none.
int connectTo(const fs::path& socketName) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (socketName.native().size() >= sizeof address.sun_path) {
    errno = ENAMETOOLONG;
    return -1;
  }
  socketName.native().copy(address.sun_path, sizeof address.sun_path - 1);
  const int descriptor = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (descriptor < 0) return -1;
  // A connection that a signal cut short was not made: one of this kind is not left to be made meanwhile.
  if (untilDone([&] { return ::connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address); }) == 0) return descriptor;
  const int error = errno;
  ::close(descriptor);
  errno = error;
  return -1;
}

/// A descriptor that writes to what the name leads to, no regular file: opened, or where it is a socket, which no open reaches, the
/// process's own descriptor of it taken again, or a connection to the socket bound at the name. -1 with errno where there is none.
int openStream(const fs::path& file, const std::vector<fs::path>& links, const struct stat& target) {
  const int opened = untilDone([&] { return ::open(file.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC); });
  if (opened >= 0 || !S_ISSOCK(target.st_mode)) return opened;
  if (const int own = ownDescriptor(file, links); own >= 0) return ::fcntl(own, F_DUPFD_CLOEXEC, 0);
  return connectTo(file);
}

/// A device, a pipe or a socket takes the bytes as they come; there is no file beside it to write first. The open of a pipe waits for
/// a reader, and goes on waiting where a signal cuts it short; a reader that leaves before the last byte fails the write.
void writeInPlace(const fs::path& file, const std::vector<fs::path>& links, const struct stat& target, std::string_view bytes) {
  const int descriptor = openStream(file, links, target);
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
  const std::vector<fs::path> links = linksOf(file);
  const fs::path& place = links.empty() ? file : links.back();
  const auto fail = [&](const std::string& cause) {
    cannotWrite(file, place == file ? cause : "it links to " + quote(place.string()) + ": " + cause);
  };
  // What the name leads to as the system follows it, through the links to the process's descriptors too, which lead to what a
  // descriptor holds rather than to a name.
  struct stat old {};
  const bool exists = untilDone([&] { return ::stat(file.c_str(), &old); }) == 0;
  // A file whose mode cannot be read would lose it.
  if (!exists && errno != ENOENT) fail(lastError());
  if (exists && (old.st_mode & S_IFMT) == 0) cannotWrite(file, "it leads to no file, device, pipe or socket, which could take the bytes");
  // A folder too, which the system refuses to open to write.
  if (exists && !S_ISREG(old.st_mode)) return writeInPlace(file, links, old, bytes);
  const bool writtenAgain = exists && S_ISREG(old.st_mode);
  if (writtenAgain && place != file) {
    // A descriptor's file that was removed, or made with no name, is not the one that the name its link gives leads to. Through
    // links of the user's own, another writer gave the file new bytes between the two looks, and it is written as the others are.
    struct stat there {};
    if ((untilDone([&] { return ::stat(place.c_str(), &there); }) != 0 || there.st_dev != old.st_dev || there.st_ino != old.st_ino) &&
        throughAProcess(file, links))
      cannotWrite(file, "it leads to a file that has no name, which cannot be written whole");
  }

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
