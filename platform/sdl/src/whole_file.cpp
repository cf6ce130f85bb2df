#include "platform/sdl/whole_file.h"

#include <SDL_image.h>
#include <fcntl.h>
#include <linux/kcmp.h>
#include <poll.h>
#include <pthread.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <exception>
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

/// The system's words for what failed the call just made, which leaves errno as the call left it.
std::string lastError() {
  const int error = errno;
  std::string words = std::generic_category().message(error);
  errno = error;
  return words;
}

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

/// Every byte through `put`, which writes or sends them as `::write` does. A call that a signal cut short goes on, and one that takes
/// no byte without saying why fails. A descriptor that can take none now, as one that its holder left non-blocking says, is waited
/// on until it can, and left in its mode, which every holder of its open file shares: once it fails, as a pipe whose reader has
/// left, the wait ends and the next call says why.
template <class Put>
Failure putAll(int descriptor, std::string_view bytes, const Put& put) {
  while (!bytes.empty()) {
    const ssize_t written = untilDone([&] { return put(descriptor, bytes.data(), bytes.size()); });
    if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      pollfd waited{descriptor, POLLOUT, 0};
      if (untilDone([&] { return ::poll(&waited, 1, -1); }) < 0) return lastError();
      continue;
    }
    if (written < 0) return lastError();
    if (written == 0) return "the system took none of the bytes left to write";
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return std::nullopt;
}

/// Every byte to the descriptor.
Failure writeAll(int descriptor, std::string_view bytes) {
  return putAll(descriptor, bytes, [](int to, const char* from, std::size_t size) { return ::write(to, from, size); });
}

/// What the descriptor holds, to the disk.
Failure sync(int descriptor) {
  if (untilDone([&] { return ::fsync(descriptor); }) != 0) return lastError();
  return std::nullopt;
}

/// Every byte to the socket, sent so that a reader that has left raises no SIGPIPE: the send fails with EPIPE alone.
Failure sendAll(int descriptor, std::string_view bytes) {
  return putAll(descriptor, bytes, [](int to, const char* from, std::size_t size) { return ::send(to, from, size, MSG_NOSIGNAL); });
}

/// Every byte to the descriptor, written by a thread made for it that holds every signal back. A pipe whose reader has left raises
/// SIGPIPE, and a file written past the process's limit of a file's size SIGXFSZ, for the thread that writes, and for it alone; the
/// signal waits for that thread, merged with none of anyone else's, and goes with it as it ends. So what the program does with the
/// signal, the calling thread's mask and every signal that waits, for a thread or for the process, with what it carries, are as
/// they were, under any limit of the signals that may wait.
Failure writeAllHoldingSignalsBack(int descriptor, std::string_view bytes) {
  struct Work {
    int descriptor;
    std::string_view bytes;
    Failure failure;
    std::exception_ptr thrown;
  } work{descriptor, bytes, std::nullopt, nullptr};
  pthread_attr_t attributes;
  if (const int error = ::pthread_attr_init(&attributes); error != 0) return std::generic_category().message(error);
  sigset_t all;
  sigfillset(&all);
  int error = ::pthread_attr_setsigmask_np(&attributes, &all);
  pthread_t writer{};
  if (error == 0) {
    error = ::pthread_create(
        &writer, &attributes,
        [](void* given) -> void* {
          Work& each = *static_cast<Work*>(given);
          try {
            each.failure = writeAll(each.descriptor, each.bytes);
          } catch (...) {
            each.thrown = std::current_exception();
          }
          return nullptr;
        },
        &work);
  }
  ::pthread_attr_destroy(&attributes);
  if (error != 0) return std::generic_category().message(error);
  ::pthread_join(writer, nullptr);
  if (work.thrown) std::rethrow_exception(work.thrown);
  return work.failure;
}

/// Every byte to a file, so that one past the process's limit of a file's size fails the write, "File too large", and ends nothing,
/// whatever the program does with SIGXFSZ. The system raises the signal for the thread that writes, and for it alone: the calling
/// thread holds it back meanwhile, and takes the one that the write raised, once it has failed so, before it lets it go again, so
/// that what the program does with the signal, the thread's mask and every signal that waits are as they were. Where a SIGXFSZ
/// waits already, for the thread or for the process, which the system would not raise again, the bytes are written as a pipe's are.
Failure writeAllToAFile(int descriptor, std::string_view bytes) {
  sigset_t waiting;
  sigset_t limitSignal;
  sigemptyset(&limitSignal);
  sigaddset(&limitSignal, SIGXFSZ);
  if (::sigpending(&waiting) != 0 || sigismember(&waiting, SIGXFSZ) != 0) return writeAllHoldingSignalsBack(descriptor, bytes);
  sigset_t mask;
  if (const int error = ::pthread_sigmask(SIG_BLOCK, &limitSignal, &mask); error != 0) return std::generic_category().message(error);
  Failure failure = writeAll(descriptor, bytes);
  // Only a write past the limit raises it, and none waited before: the one that waits now, for this thread, is the write's.
  if (failure && errno == EFBIG && ::sigpending(&waiting) == 0 && sigismember(&waiting, SIGXFSZ) != 0) {
    const timespec now{};
    untilDone([&] { return ::sigtimedwait(&limitSignal, nullptr, &now); });
  }
  if (sigismember(&mask, SIGXFSZ) == 0) ::pthread_sigmask(SIG_UNBLOCK, &limitSignal, nullptr);
  return failure;
}

/// Whether `size` bytes written from `at` would pass the process's limit of a file's size: the system would take those below it
/// alone, and fail the rest.
bool pastTheLimit(off_t at, std::size_t size) {
  rlimit limit{};
  if (size == 0 || ::getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return false;
  const auto from = static_cast<rlim_t>(at);
  return from >= limit.rlim_cur || size > limit.rlim_cur - from;
}

/// Every byte to what the descriptor holds, no regular file of a name's, as a stream: where it stands, taking the bytes as they come.
Failure streamAll(int descriptor, mode_t kind, std::string_view bytes) {
  if (S_ISSOCK(kind)) return sendAll(descriptor, bytes);
  if (S_ISFIFO(kind)) return writeAllHoldingSignalsBack(descriptor, bytes);
  if (S_ISREG(kind) || S_ISBLK(kind)) return writeAllToAFile(descriptor, bytes);
  return writeAll(descriptor, bytes);
}

/// The bytes through the descriptor, which this lets go.
void stream(const fs::path& file, int descriptor, mode_t kind, std::string_view bytes) {
  Failure failure;
  try {
    failure = streamAll(descriptor, kind, bytes);
  } catch (...) {
    letGo(descriptor);
    throw;
  }
  const Failure closing = letGo(descriptor);
  if (failure) cannotWrite(file, *failure);
  if (closing) cannotWrite(file, *closing);
}

constexpr const char* holdsNoFile = "it leads to no file, device, pipe or socket, which could take the bytes";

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

/// The number that the name is, written as the system writes a process's or a descriptor's (no sign, no leading 0); -1 where it is
/// none.
int numberNamed(const std::string& name) {
  int number = -1;
  const char* const end = name.data() + name.size();
  if (name.empty() || (name.size() > 1 && name[0] == '0') || !std::isdigit(static_cast<unsigned char>(name[0]))) return -1;
  const auto [past, error] = std::from_chars(name.data(), end, number);
  return error == std::errc() && past == end ? number : -1;
}

/// Whether the folder, as the system names it, lists this process's own descriptors: /proc/P/fd or /proc/P/task/T/fd of one of the
/// process's threads that shares its descriptors, as every thread that pthread_create makes does. /dev/fd, /dev/stdout,
/// /proc/self/fd and /proc/thread-self/fd lead to the calling thread's.
bool listsOwnDescriptors(const fs::path& folder) {
  std::vector<std::string> parts;
  for (const fs::path& part : folder.relative_path()) parts.push_back(part.string());
  const bool ofAThread = parts.size() == 5 && parts[2] == "task";
  if (parts.empty() || parts[0] != "proc" || parts.back() != "fd" || (parts.size() != 3 && !ofAThread)) return false;
  const auto ofThisProcess = [](const std::string& name) {
    const int task = numberNamed(name);
    std::error_code error;
    return task > 0 && fs::exists("/proc/self/task/" + name, error);
  };
  if (!ofThisProcess(parts[1]) || (ofAThread && !ofThisProcess(parts[3]))) return false;
  // A thread may have let go of the table that it shared; where the system does not compare them, every thread shares it.
  const long task = numberNamed(ofAThread ? parts[3] : parts[1]);
  return ::syscall(SYS_kcmp, static_cast<long>(::getpid()), task, KCMP_FILES, 0L, 0L) <= 0;
}

/// The process's own descriptor that `file` or one of the names that its links lead to is, and that is open; -1 where there is none.
/// A name past one of them is what the descriptor's link gives, which names no descriptor, so the one found first is the one that
/// `file` leads to.
int ownDescriptor(const fs::path& file, const std::vector<fs::path>& links) {
  const auto descriptorNamed = [&](const fs::path& name) {
    const std::optional<fs::path> folder = processFolderOf(name);
    if (!folder || !listsOwnDescriptors(*folder)) return -1;
    return numberNamed(name.filename().string());
  };
  int descriptor = descriptorNamed(file);
  for (auto link = links.begin(); descriptor < 0 && link != links.end(); ++link) descriptor = descriptorNamed(*link);
  if (descriptor >= 0 && ::fcntl(descriptor, F_GETFD) >= 0) return descriptor;
  return -1;
}

/// The bytes through the process's own descriptor, as a stream, where it stands: a file at its offset, or at its end where it is
/// open to append, which moves on past them, as every later write through the descriptor lands after them.
void writeThrough(const fs::path& file, int own, std::string_view bytes) {
  struct stat target {};
  if (untilDone([&] { return ::fstat(own, &target); }) != 0) cannotWrite(file, lastError());
  if ((target.st_mode & S_IFMT) == 0) cannotWrite(file, holdsNoFile);
  const int flags = ::fcntl(own, F_GETFL);
  if (flags < 0) cannotWrite(file, lastError());
  // A descriptor open as a place alone is open to read, as the system says of it.
  if ((flags & O_ACCMODE) == O_RDONLY) cannotWrite(file, "it leads to a descriptor of the process's own that is not open for writing");
  // A file takes every byte or none: the system would take those below the limit and fail the rest.
  if (S_ISREG(target.st_mode)) {
    const off_t at = (flags & O_APPEND) != 0 ? target.st_size : ::lseek(own, 0, SEEK_CUR);
    if (at >= 0 && pastTheLimit(at, bytes.size())) cannotWrite(file, std::generic_category().message(EFBIG));
  }
  // Taken again, so that the process's own is left open as it was.
  const int descriptor = ::fcntl(own, F_DUPFD_CLOEXEC, 0);
  if (descriptor < 0) cannotWrite(file, lastError());
  stream(file, descriptor, target.st_mode, bytes);
}

/// A device, a pipe or a socket that a name leads to, as none of the process's own descriptors does, takes the bytes as they come;
/// there is no file beside it to write first. The open of a pipe waits for a reader, and goes on waiting where a signal cuts it
/// short; a reader that leaves before the last byte fails the write. A socket, which no open reaches, is refused.
void writeInPlace(const fs::path& file, const struct stat& target, std::string_view bytes) {
  const int descriptor = untilDone([&] { return ::open(file.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC); });
  if (descriptor < 0 && S_ISSOCK(target.st_mode))
    cannotWrite(file, "it leads to a socket that is none of the process's own descriptors, which no name opens");
  if (descriptor < 0) cannotWrite(file, lastError());
  stream(file, descriptor, target.st_mode, bytes);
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

/// Refuses `file` where it leads, through a link to another process's descriptor, to a file that was removed or made with no name,
/// which is not the one that the name its link gives (`place`) leads to. Through links of the user's own, another writer gave the file
/// new bytes between the two looks, and it is written as the others are.
void refuseAFileWithNoName(const fs::path& file, const fs::path& place, const std::vector<fs::path>& links, const struct stat& old) {
  struct stat there {};
  if ((untilDone([&] { return ::stat(place.c_str(), &there); }) != 0 || there.st_dev != old.st_dev || there.st_ino != old.st_ino) &&
      throughAProcess(file, links))
    cannotWrite(file, "it leads to a file that has no name, which cannot be written whole");
}

}  // namespace

void writeWholeFile(const fs::path& file, std::string_view bytes) {
  // Through its links, to the file that they lead to, which may not be there yet; the links stay as they are.
  const std::vector<fs::path> links = linksOf(file);
  // A name of one of the process's own descriptors is written through it, whatever it holds.
  if (const int own = ownDescriptor(file, links); own >= 0) return writeThrough(file, own, bytes);
  const fs::path& place = links.empty() ? file : links.back();
  const auto fail = [&](const std::string& cause) {
    cannotWrite(file, place == file ? cause : "it links to " + quote(place.string()) + ": " + cause);
  };
  // What the name leads to as the system follows it, through the links to other processes' descriptors too, which lead to what
  // a descriptor holds rather than to a name.
  struct stat old {};
  const bool exists = untilDone([&] { return ::stat(file.c_str(), &old); }) == 0;
  // A file whose mode cannot be read would lose it.
  if (!exists && errno != ENOENT) fail(lastError());
  if (exists && (old.st_mode & S_IFMT) == 0) cannotWrite(file, holdsNoFile);
  // A folder too, which the system refuses to open to write.
  if (exists && !S_ISREG(old.st_mode)) return writeInPlace(file, old, bytes);
  const bool writtenAgain = exists && S_ISREG(old.st_mode);
  if (writtenAgain && place != file) refuseAFileWithNoName(file, place, links, old);

  const fs::path partPath = partName(place);
  // Until it has the old file's mode, the new one lets no one read it whom the old one kept out.
  const mode_t permissions = writtenAgain ? old.st_mode & 0777 : 0666;
  const int descriptor = untilDone([&] { return ::open(partPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, permissions); });
  if (descriptor < 0) fail(lastError());
  PartFile part(partPath, descriptor);
  Failure failure = writeAllToAFile(descriptor, bytes);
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
