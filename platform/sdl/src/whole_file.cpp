#include "platform/sdl/whole_file.h"

#include <SDL_image.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <stdexcept>
#include <string>
#include <system_error>

#include "platform/sdl/errors.h"
#include "platform/sdl/handles.h"

namespace sdl {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void cannotWrite(const fs::path& file, const std::string& cause) {
  throw std::runtime_error("cannot write " + quote(file.string()) + ": " + cause);
}

std::string lastError() { return std::generic_category().message(errno); }

/// Every byte to the descriptor, then to the disk where it has one.
bool writeAll(int descriptor, std::string_view bytes, bool toDisk) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return !toDisk || ::fsync(descriptor) == 0;
}

/// A device or a pipe takes the bytes as they come; there is no file beside it to write first.
void writeInPlace(const fs::path& file, std::string_view bytes) {
  const int descriptor = ::open(file.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  if (descriptor < 0) cannotWrite(file, lastError());
  const bool written = writeAll(descriptor, bytes, false);
  const std::string cause = written ? "" : lastError();
  if (::close(descriptor) != 0 && written) cannotWrite(file, lastError());
  if (!written) cannotWrite(file, cause);
}

/// A name beside the file that no other writer, in this process or another, takes at the same time.
fs::path partName(const fs::path& file) {
  static std::atomic<unsigned> made = 0;
  fs::path part = file;
  part += '.' + std::to_string(::getpid()) + '-' + std::to_string(made++) + ".part";
  return part;
}

/// The bytes that SDL_image writes, kept in memory, where a write cannot fail unseen.
class MemoryFile {
 public:
  MemoryFile() : stream_(orThrow(SDL_AllocRW(), "cannot make a picture's file in memory")) {
    stream_->type = SDL_RWOPS_UNKNOWN;
    stream_->hidden.unknown.data1 = this;
    stream_->size = [](SDL_RWops* stream) { return static_cast<Sint64>(of(stream).bytes_.size()); };
    stream_->seek = seek;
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

  static Sint64 seek(SDL_RWops* stream, Sint64 offset, int whence) {
    MemoryFile& file = of(stream);
    const Sint64 from = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? file.at_ : static_cast<Sint64>(file.bytes_.size());
    if (from + offset < 0) return SDL_SetError("a seek before the start of a picture's file");
    return file.at_ = from + offset;
  }

  static std::size_t write(SDL_RWops* stream, const void* data, std::size_t size, std::size_t count) {
    MemoryFile& file = of(stream);
    const std::size_t length = size * count;
    try {
      const auto at = static_cast<std::size_t>(file.at_);
      if (file.bytes_.size() < at + length) file.bytes_.resize(at + length);
      file.bytes_.replace(at, length, static_cast<const char*>(data), length);
    } catch (const std::bad_alloc&) {
      file.outOfMemory_ = true;
      return 0;
    }
    file.at_ += static_cast<Sint64>(length);
    return count;
  }

  Handle<SDL_RWops, SDL_FreeRW> stream_;
  std::string bytes_;
  Sint64 at_ = 0;
  bool outOfMemory_ = false;
};

}  // namespace

void writeWholeFile(const fs::path& file, std::string_view bytes) {
  // Through a link, to the file that it names, which stays a link.
  std::error_code error;
  const fs::path target = fs::is_symlink(file, error) ? fs::canonical(file, error) : file;
  const fs::path& place = error ? file : target;
  struct stat old {};
  const bool exists = ::stat(place.c_str(), &old) == 0;
  if (exists && !S_ISREG(old.st_mode) && !S_ISDIR(old.st_mode)) return writeInPlace(file, bytes);

  const fs::path part = partName(place);
  const int descriptor = ::open(part.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (descriptor < 0) cannotWrite(file, lastError());
  const auto fail = [&](const std::string& cause) {
    ::unlink(part.c_str());
    cannotWrite(file, cause);
  };
  // A file written again keeps its permissions.
  const bool written =
      (!exists || !S_ISREG(old.st_mode) || ::fchmod(descriptor, old.st_mode & 07777) == 0) && writeAll(descriptor, bytes, true);
  const std::string cause = written ? "" : lastError();
  if (::close(descriptor) != 0 && written) fail(lastError());
  if (!written) fail(cause);
  fs::rename(part, place, error);
  if (error) fail(error.message());
}

void saveImage(const fs::path& file, SDL_Surface& picture, std::optional<int> jpegQuality) {
  const MemoryFile memory;
  const int status =
      jpegQuality ? IMG_SaveJPG_RW(&picture, memory.stream(), 0, *jpegQuality) : IMG_SavePNG_RW(&picture, memory.stream(), 0);
  if (status != 0) cannotWrite(file, SDL_GetError());
  writeWholeFile(file, memory.bytes());
}

}  // namespace sdl
