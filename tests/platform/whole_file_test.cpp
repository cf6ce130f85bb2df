#include "platform/sdl/whole_file.h"

#include <SDL_image.h>
#include <gmock/gmock.h>

#include <fcntl.h>
#include <grp.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <poll.h>
#include <pthread.h>
#include <sys/eventfd.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <cstring>
#include <fstream>
#include <functional>
#include <future>
#include <iostream>
#include <thread>

#include "platform/sdl/errors.h"
#include "platform/sdl/handles.h"
#include "support/art_folder.h"
#include "support/failing_place.h"
#include "support/system_calls.h"

namespace test {
namespace {

namespace fs = std::filesystem;
using testing::StrEq;
using testing::ThrowsMessage;
using Fault = support::SystemCalls::Fault;

/// The user that owns no file of the test's.
constexpr uid_t nobody = 65534;

sdl::SurfaceHandle stripes(int width, int height) {
  sdl::SurfaceHandle picture(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
  auto* pixels = static_cast<Uint32*>(picture->pixels);
  for (int index = 0; index < width * height; ++index) pixels[index] = static_cast<Uint32>(index * 2654435761U);
  return picture;
}

/// The names in the folder and the folders below it, from the folder, sorted.
std::vector<std::string> namesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) names.push_back(entry.path().lexically_relative(folder).string());
  std::ranges::sort(names);
  return names;
}

std::string messageOf(const std::function<void()>& write) {
  try {
    write();
  } catch (const std::runtime_error& error) {
    return error.what();
  }
  return "";
}

/// What `run` returns, run in a process of its own that this one waits for: "" where it returns nothing; how the process ended where
/// it did not return, as one that waits for half a minute is ended. `meanwhile` runs in this process once the other is made, so that
/// a thread that it starts is none of those that the other is made with, whose start it could inherit half done.
std::string inAProcessOfItsOwn(const std::function<std::string()>& run, const std::function<void()>& meanwhile = {}) {
  int said[2];
  if (::pipe2(said, O_CLOEXEC) != 0) return std::string("no pipe: ") + std::strerror(errno);
  const pid_t child = ::fork();
  if (child == 0) {
    ::alarm(30);
    ::close(said[0]);
    std::string line;
    try {
      line = run();
    } catch (const std::exception& error) {
      line = std::string("threw: ") + error.what();
    }
    for (std::string_view left = line; !left.empty();) {
      const ssize_t written = ::write(said[1], left.data(), left.size());
      if (written <= 0) break;
      left.remove_prefix(static_cast<std::size_t>(written));
    }
    ::_exit(0);
  }
  ::close(said[1]);
  if (meanwhile) meanwhile();
  std::string line;
  char block[256];
  for (ssize_t taken; (taken = ::read(said[0], block, sizeof block)) > 0;) line.append(block, static_cast<std::size_t>(taken));
  ::close(said[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (WIFSIGNALED(status)) return "ended by signal " + std::to_string(WTERMSIG(status)) + " (" + ::strsignal(WTERMSIG(status)) + ")";
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "ended with " + std::to_string(WEXITSTATUS(status));
  return line;
}

TEST(WholeFile, IsWrittenWholeOverWhatWasThere) {
  const ArtFolder folder;
  const fs::path file = folder.path() / "file";
  sdl::writeWholeFile(file, "first, longer");
  EXPECT_EQ(folder.read("file"), "first, longer");
  sdl::writeWholeFile(file, "second");
  EXPECT_EQ(folder.read("file"), "second");
  sdl::writeWholeFile(file, "");
  EXPECT_EQ(folder.read("file"), "");
  EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"file"});
}

/// A group that the process may give its files, other than the one that they are made in: any for root.
std::optional<gid_t> otherGroup() {
  if (::geteuid() == 0) return nobody;
  std::vector<gid_t> groups(static_cast<std::size_t>(std::max(::getgroups(0, nullptr), 0)));
  groups.resize(static_cast<std::size_t>(std::max(::getgroups(static_cast<int>(groups.size()), groups.data()), 0)));
  const auto other = std::ranges::find_if(groups, [](gid_t group) { return group != ::getegid(); });
  return other == groups.end() ? std::nullopt : std::optional(*other);
}

/// The process's mask of the permissions of new files, as it was before, once this goes.
class FileMask {
 public:
  explicit FileMask(mode_t mask) : before_(::umask(mask)) {}
  FileMask(const FileMask&) = delete;
  FileMask& operator=(const FileMask&) = delete;
  ~FileMask() { ::umask(before_); }

 private:
  mode_t before_;
};

// A file written again keeps every bit of its mode where the process may give it the file's owner and group, root or not, and its
// owner and group where the process may give them. Until
// its last byte is written, the new file lets no one read or run it whom the old one kept out.
TEST(WholeFile, AFileWrittenAgainKeepsItsModeAndOwner) {
  const ArtFolder folder;
  const fs::path file = folder.path() / "file";
  // So that a new file would be open to all.
  const FileMask openToAll(0);
  for (const mode_t mode : {0600, 0644, 0400, 0000, 02755, 04755, 06711, 02700, 01644, 07777}) {
    sdl::writeWholeFile(file, "before");
    ASSERT_EQ(::chmod(file.c_str(), mode), 0);
    std::vector<support::SystemCalls::Call> made;
    {
      const support::SystemCalls calls;
      sdl::writeWholeFile(file, "after");
      made = calls.calls();
    }
    struct stat status {};
    ASSERT_EQ(::stat(file.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, mode) << std::oct << mode;
    // Readable to the test, whatever the mode.
    ASSERT_EQ(::chmod(file.c_str(), 0600), 0);
    EXPECT_EQ(folder.read("file"), "after");
    const auto write = std::ranges::find(made, "write", &support::SystemCalls::Call::name);
    ASSERT_NE(write, made.end());
    EXPECT_EQ(write->permissions & ~mode, 0) << std::oct << write->permissions << " for " << mode;
  }
  // The user's, of a group that the user is in but its new files are not: a change of group clears the bit that runs it as its
  // group, which must come back.
  if (const std::optional<gid_t> group = otherGroup()) {
    ASSERT_EQ(::chown(file.c_str(), ::geteuid(), *group), 0);
    ASSERT_EQ(::chmod(file.c_str(), 02750), 0);
    sdl::writeWholeFile(file, "the group's");
    struct stat status {};
    ASSERT_EQ(::stat(file.c_str(), &status), 0);
    EXPECT_EQ(status.st_gid, *group);
    EXPECT_EQ(status.st_mode & 07777, 02750);
  } else {
    std::cout << "A case is left out: the user is in no group but the one of its new files\n";
  }
  if (::geteuid() != 0) {
    std::cout << "A case is left out: only root may give a file to another owner, or to a group that it is not in\n";
    return;
  }
  // Another's, and run as its owner and group: a change of owner clears those bits, which must come back.
  ASSERT_EQ(::chown(file.c_str(), nobody, nobody), 0);
  ASSERT_EQ(::chmod(file.c_str(), 06755), 0);
  sdl::writeWholeFile(file, "theirs");
  struct stat status {};
  ASSERT_EQ(::stat(file.c_str(), &status), 0);
  EXPECT_EQ(status.st_uid, nobody);
  EXPECT_EQ(status.st_gid, nobody);
  EXPECT_EQ(status.st_mode & 07777, 06755);
}

// Written again by a user, a file keeps the mode that the system lets that user give it: the bits that run a program as its owner or
// group stay, and where the file's owner or group is not the user's to give, the file is the user's and of the user's group, and the
// bits run it as them. Where the file keeps a group that the user is not in, as a folder that gives its new files its own group
// makes it, the system clears the bit that runs it as its group: it is kept by no write of that user's, and fails nothing. Each
// write made by a user, in a process of its own, of files that root makes.
TEST(WholeFile, AFileWrittenAgainByAUserKeepsWhatTheSystemLetsTheUserGive) {
  if (::geteuid() != 0) {
    std::cout << "A case is left out: only root may make a file of a group or an owner that the user writing it is not\n";
    return;
  }
  const auto asTheUser = [](const std::function<std::string()>& run) {
    return inAProcessOfItsOwn([&] {
      if (::setgroups(0, nullptr) != 0 || ::setgid(nobody) != 0 || ::setuid(nobody) != 0)
        return std::string("cannot be the user: ") + std::strerror(errno);
      return run();
    });
  };
  // Root's folder of temporary files may lie where only root may pass (within a folder of root's own): the user's writes are then
  // made in /tmp.
  const auto reach = [&](const fs::path& parent) {
    const ArtFolder folder(parent);
    if (::chmod(folder.path().c_str(), 0777) != 0) return std::string("cannot open the folder to all: ") + std::strerror(errno);
    return asTheUser([&] { return ::access(folder.path().c_str(), W_OK | X_OK) == 0 ? "" : std::strerror(errno); });
  };
  fs::path parent = fs::temp_directory_path();
  std::string reached = reach(parent);
  if (!reached.empty()) {
    parent = "/tmp";
    reached = reach(parent);
  }
  if (!reached.empty()) GTEST_SKIP() << "The user cannot reach the folder of temporary files, nor /tmp: " << reached;
  constexpr uid_t root = 0;
  const struct {
    const char* what;
    /// The folder's, as root makes it, then the file's before and after the user writes it.
    uid_t folderOwner;
    gid_t folderGroup;
    mode_t folderMode;
    uid_t owner;
    gid_t group;
    mode_t mode;
    uid_t ownerAfter;
    gid_t groupAfter;
    mode_t modeAfter;
  } cases[] = {
      {"the user's, of its group", nobody, nobody, 0755, nobody, nobody, 06755, nobody, nobody, 06755},
      {"the user's, private", nobody, nobody, 0755, nobody, nobody, 0600, nobody, nobody, 0600},
      {"the user's, of a group that it is not in", nobody, nobody, 0755, nobody, root, 02755, nobody, nobody, 02755},
      {"another's, in a folder that the user may write", root, root, 0777, root, root, 06755, nobody, nobody, 06755},
      {"another's, private, in a folder that the user may write", root, root, 0777, root, root, 0640, nobody, nobody, 0640},
      {"the user's, in a folder that gives its files a group that the user is not in", nobody, root, 02755, nobody, root, 06775, nobody,
       root, 04775},
      {"another's, in a folder that gives its files their group", root, root, 02777, root, root, 03755, nobody, root, 01755},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.what);
    const ArtFolder folder(parent);
    ASSERT_EQ(::chmod(folder.path().c_str(), 0755), 0);
    const fs::path in = folder.path() / "in";
    const fs::path file = in / "file";
    fs::create_directory(in);
    ASSERT_EQ(::chown(in.c_str(), each.folderOwner, each.folderGroup), 0);
    ASSERT_EQ(::chmod(in.c_str(), each.folderMode), 0);
    folder.write("in/file", "root's");
    ASSERT_EQ(::chown(file.c_str(), each.owner, each.group), 0);
    ASSERT_EQ(::chmod(file.c_str(), each.mode), 0);
    EXPECT_EQ(asTheUser([&] { return messageOf([&] { sdl::writeWholeFile(file, "the user's"); }); }), "");
    struct stat status {};
    ASSERT_EQ(::stat(file.c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, each.ownerAfter);
    EXPECT_EQ(status.st_gid, each.groupAfter);
    EXPECT_EQ(status.st_mode & 07777, each.modeAfter) << std::oct << (status.st_mode & 07777);
    EXPECT_EQ(folder.read("in/file"), "the user's");
    EXPECT_EQ(namesIn(in), std::vector<std::string>{"file"});
  }
}

// Through links, the file that they lead to is written, beside which its new bytes go first; the links stay as they were.
TEST(WholeFile, IsWrittenWhereItsLinksLead) {
  const struct {
    const char* what;
    /// Each link, from the folder, and where it points, as it holds it.
    std::vector<std::pair<std::string, std::string>> links;
    const char* written;
    /// The file that the links lead to, from the folder, which holds "old" before where it is not null.
    const char* file;
    bool fileIsThere = true;
  } cases[] = {
      {"to a file beside it", {{"link", "file"}}, "link", "file"},
      {"to a file in another folder", {{"in/link", "../other/file"}}, "in/link", "other/file"},
      {"by its full path", {{"in/link", "FOLDER/other/file"}}, "in/link", "other/file"},
      {"through a link to a folder", {{"to", "other"}, {"in/link", "../to/file"}}, "in/link", "other/file"},
      {"through two links", {{"in/link", "../other/next"}, {"other/next", "file"}}, "in/link", "other/file"},
      {"to no file yet", {{"in/link", "../other/file"}}, "in/link", "other/file", false},
      {"to no file yet, through another link", {{"in/link", "next"}, {"in/next", "../other/file"}}, "in/link", "other/file", false},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.what);
    const ArtFolder folder;
    fs::create_directories(folder.path() / "in");
    fs::create_directories(folder.path() / "other");
    const auto pointing = [&](std::string to) {
      if (const auto at = to.find("FOLDER"); at != to.npos) to.replace(at, 6, folder.path().string());
      return to;
    };
    for (const auto& [link, to] : each.links) fs::create_symlink(pointing(to), folder.path() / link);
    if (each.fileIsThere) folder.write(each.file, "old");
    std::vector<std::string> names = namesIn(folder.path());
    if (!each.fileIsThere) names.insert(std::ranges::upper_bound(names, std::string(each.file)), each.file);

    std::vector<support::SystemCalls::Call> made;
    {
      const support::SystemCalls calls;
      sdl::writeWholeFile(folder.path() / each.written, "new");
      made = calls.calls();
    }
    EXPECT_EQ(folder.read(each.file), "new");
    EXPECT_EQ(namesIn(folder.path()), names);
    for (const auto& [link, to] : each.links) EXPECT_EQ(fs::read_symlink(folder.path() / link), pointing(to));
    // Beside the file, and onto it.
    const fs::path beside = (folder.path() / each.file).parent_path();
    const auto opened = std::ranges::find(made, "open", &support::SystemCalls::Call::name);
    const auto renamed = std::ranges::find(made, "rename", &support::SystemCalls::Call::name);
    ASSERT_NE(opened, made.end());
    ASSERT_NE(renamed, made.end());
    EXPECT_TRUE(fs::equivalent(fs::path(opened->path).parent_path(), beside)) << opened->path;
    EXPECT_TRUE(fs::equivalent(renamed->path, folder.path() / each.file)) << renamed->path;
    // The folder whose new entry goes to the disk is the file's, not the link's: after a power cut, the name holds the new bytes.
    const auto synced = std::find_if(made.rbegin(), made.rend(), [](const auto& call) { return call.name == "fsync"; });
    ASSERT_NE(synced, made.rend());
    EXPECT_TRUE(fs::equivalent(synced->path, beside)) << synced->path;
  }
  // The file that the links lead to is looked at through them and where they lead, and may be another's by the second look, as
  // another writer gives it new bytes: it is written all the same. A folder of the same name as those of a process's descriptors is
  // no such folder.
  const ArtFolder folder;
  folder.write("file", "old");
  fs::create_directory(folder / "fd");
  fs::create_symlink("../file", folder / "fd/3");
  {
    const support::SystemCalls calls({{"stat", 1, ENOENT}});
    EXPECT_EQ(messageOf([&] { sdl::writeWholeFile(folder / "fd/3", "new"); }), "");
  }
  EXPECT_EQ(folder.read("file"), "new");
}

// A link that leads nowhere a file can be is refused in one line that says where it leads, and stays as it was.
TEST(WholeFile, ALinkThatLeadsNowhereIsRefusedAndKept) {
  const struct {
    const char* what;
    std::vector<std::pair<std::string, std::string>> links;
    /// After "cannot write "<the link>": ".
    std::string cause;
  } cases[] = {
      {"into no folder", {{"link", "gone/file"}}, "it links to \"FOLDER/gone/file\": No such file or directory"},
      {"into a file taken for a folder", {{"link", "plain/file"}}, "it links to \"FOLDER/plain/file\": Not a directory"},
      {"to itself", {{"link", "link"}}, "Too many levels of symbolic links"},
      {"round two links", {{"link", "other"}, {"other", "link"}}, "Too many levels of symbolic links"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.what);
    const ArtFolder folder;
    folder.write("plain", "plain");
    for (const auto& [link, to] : each.links) fs::create_symlink(to, folder.path() / link);
    const std::vector<std::string> names = namesIn(folder.path());
    const fs::path link = folder.path() / "link";
    std::string cause = each.cause;
    if (const auto at = cause.find("FOLDER"); at != cause.npos) cause.replace(at, 6, folder.path().string());
    EXPECT_EQ(messageOf([&] { sdl::writeWholeFile(link, "new"); }), "cannot write " + sdl::quote(link.string()) + ": " + cause);
    EXPECT_EQ(namesIn(folder.path()), names);
    for (const auto& [from, to] : each.links) EXPECT_EQ(fs::read_symlink(folder.path() / from), to);
    EXPECT_EQ(folder.read("plain"), "plain");
  }
}

// A name in a folder of the process's descriptors that names none that is open, as the system writes their numbers, leads nowhere
// and is refused with the system's words, whatever descriptor a number read otherwise would be.
TEST(WholeFile, ANameOfNoOpenDescriptorIsRefused) {
  const int closed = ::fcntl(0, F_DUPFD_CLOEXEC, 900);
  ASSERT_GE(closed, 0);
  ::close(closed);
  const std::string none = std::strerror(ENOENT);
  const std::pair<std::string, std::string> cases[] = {
      {"/dev/fd/" + std::to_string(closed), none},
      {"/proc/self/fd/" + std::to_string(closed), none},
      {"/dev/fd/01", none},
      {"/dev/fd/1x", none},
      {"/dev/fd/+1", none},
      {"/dev/fd/-0", none},
      // What the system says of a descriptor, in a folder of the process's own beside its descriptors.
      {"/proc/self/fdinfo/1", none},
      // Past the file that standard output holds, as no folder.
      {"/dev/fd/1/", std::strerror(ENOTDIR)},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.first);
    EXPECT_EQ(messageOf([&] { sdl::writeWholeFile(each.first, "new"); }), "cannot write " + sdl::quote(each.first) + ": " + each.second);
  }
}

/// The descriptors that the process has open, of the first thousands, asked of each so that no folder of the system is needed.
std::size_t openDescriptors() {
  std::size_t open = 0;
  for (int descriptor = 0; descriptor < 4096; ++descriptor) open += ::fcntl(descriptor, F_GETFD) != -1 ? 1 : 0;
  return open;
}

/// The calls made, with the file's name and each path in the folder taken from it, and the new file's name as "part".
std::vector<std::string> callsIn(const support::SystemCalls& calls, const fs::path& folder) {
  std::vector<std::string> made;
  // Taken first, as what this does may call the system too.
  const std::vector<support::SystemCalls::Call> taken = calls.calls();
  for (const auto& [name, path, permissions] : taken) {
    std::string place = path.empty() ? "" : fs::path(path).lexically_relative(folder).string();
    if (place.starts_with("..")) place = path;
    if (place.ends_with(".part")) place = "part";
    made.push_back(name + ' ' + place);
  }
  return made;
}

// The new bytes are on the disk before they take the file's name, and the folder's new entry is after.
TEST(WholeFile, IsOnTheDiskBeforeAndAfterItTakesTheName) {
  const ArtFolder folder;
  const std::string bytes(100000, 'x');
  {
    const support::SystemCalls calls;
    sdl::writeWholeFile(folder.path() / "file", bytes);
    EXPECT_THAT(callsIn(calls, folder.path()), testing::ElementsAre("stat file", "open part", "write part", "fsync part", "close part",
                                                                    "rename file", "open .", "fsync .", "close ."));
  }
  {
    const support::SystemCalls calls;
    sdl::writeWholeFile(folder.path() / "file", bytes);
    EXPECT_THAT(callsIn(calls, folder.path()),
                testing::ElementsAre("stat file", "open part", "write part", "fstat part", "fchmod part", "fsync part", "close part",
                                     "rename file", "open .", "fsync .", "close ."));
  }
  EXPECT_EQ(folder.read("file"), bytes);
}

// Each fault of a call that the system can make: a write that fails is named by its own cause, never one that an earlier call
// left, and leaves the file as it was and nothing beside it; one that a signal cut short, or that took part of the bytes, goes on.
TEST(WholeFile, AFaultOfTheSystemIsNamedByItsCause) {
  const std::string none = "the system took none of the bytes left to write";
  const struct {
    const char* what;
    std::vector<Fault> faults;
    /// Empty where the write succeeds.
    std::string cause;
    /// Whether the file holds the new bytes after, the failure coming once they took its name.
    bool holdsNew = false;
    /// Whether the file is of a group that the process may give it, other than that of its new files, so that the new file is
    /// given the group.
    bool ofAnotherGroup = false;
  } cases[] = {
      {"a write that takes nothing", {{"write", 0, 0, 0}}, none},
      {"a write that takes nothing after one that took some", {{"write", 0, 0, 1000}, {"write", 1, 0, 0}}, none},
      {"a full disk", {{"write", 0, 0, 4096}, {"write", 1, ENOSPC}}, std::strerror(ENOSPC)},
      {"a write past the process's limit", {{"write", 0, EFBIG}}, std::strerror(EFBIG)},
      {"a write cut short by a signal", {{"write", 0, EINTR}, {"write", 1, EINTR}}, "", true},
      {"writes that take a little at a time", {{"write", 0, 0, 1}, {"write", 1, 0, 4095}, {"write", 2, 0, 30000}}, "", true},
      {"a sync that fails", {{"fsync", 0, EIO}}, std::strerror(EIO)},
      {"a sync cut short by a signal", {{"fsync", 0, EINTR}}, "", true},
      {"a close that fails", {{"close", 0, EIO}}, std::strerror(EIO)},
      {"a close cut short by a signal", {{"close", 0, EINTR}}, "", true},
      {"a mode that cannot be kept", {{"fchmod", 0, EPERM}}, std::strerror(EPERM)},
      {"a mode that cannot be read", {{"stat", 0, EIO}}, std::strerror(EIO)},
      {"a new file's owner that cannot be read", {{"fstat", 0, EIO}}, std::strerror(EIO)},
      {"an owner or group that is not the process's to give", {{"fchown", 0, EPERM}}, "", true, true},
      {"an owner or group that cannot be given for want of a right", {{"fchown", 0, EACCES}}, std::strerror(EACCES), false, true},
      {"an owner or group that cannot be given for a fault", {{"fchown", 0, EIO}}, std::strerror(EIO), false, true},
      {"a name that cannot be taken", {{"rename", 0, EXDEV}}, std::strerror(EXDEV)},
      {"a new file that cannot be made", {{"open", 0, EMFILE}}, std::strerror(EMFILE)},
      {"a folder that fails to sync", {{"fsync", 1, EIO}}, std::strerror(EIO), true},
      {"a folder on a disk that does not sync folders", {{"fsync", 1, EINVAL}}, "", true},
      {"a folder that cannot be read", {{"open", 1, EACCES}}, "", true},
      {"a folder that fails to close", {{"close", 1, EIO}}, "", true},
      {"a failed write whose new file a signal keeps for a while", {{"rename", 0, EXDEV}, {"unlink", 0, EINTR}}, std::strerror(EXDEV)},
  };
  const std::string bytes(50000, 'n');
  const std::optional<gid_t> group = otherGroup();
  for (const auto& each : cases) {
    SCOPED_TRACE(each.what);
    const ArtFolder folder;
    const fs::path file = folder.path() / "file";
    folder.write("file", "old");
    if (each.ofAnotherGroup) {
      if (!group) {
        std::cout << "A case is left out: the user is in no group but the one of its new files\n";
        continue;
      }
      ASSERT_EQ(::chown(file.c_str(), ::geteuid(), *group), 0);
    }
    const std::size_t descriptors = openDescriptors();
    std::string message;
    std::vector<std::string> made;
    {
      const support::SystemCalls calls(each.faults);
      // As an earlier call of the program may leave it.
      errno = EDOM;
      message = messageOf([&] { sdl::writeWholeFile(file, bytes); });
      made = callsIn(calls, folder.path());
    }
    EXPECT_EQ(message, each.cause.empty() ? "" : "cannot write " + sdl::quote(file.string()) + ": " + each.cause);
    EXPECT_EQ(folder.read("file"), each.holdsNew ? bytes : "old");
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"file"});
    // Each descriptor let go once.
    EXPECT_EQ(openDescriptors(), descriptors);
    EXPECT_THAT(made, testing::Not(testing::Contains("close "))) << testing::PrintToString(made);
  }
}

// A call that a signal cuts short, as one whose handler has no SA_RESTART does, is made again and the write goes on as if it had
// not been; a close is not made again, as the system has let its descriptor go all the same, and fails nothing, as the bytes are
// where the calls before it put them.
TEST(WholeFile, ACallThatASignalCutsShortIsMadeAgain) {
  enum Target { ours, ofAnotherGroup, device };
  const char* const targets[] = {"a file", "a file of another group", "a device"};
  const std::vector<std::string> ordinary[] = {
      {"stat file", "open part", "write part", "fstat part", "fchmod part", "fsync part", "close part", "rename file", "open .", "fsync .",
       "close ."},
      {"stat file", "open part", "write part", "fstat part", "fchown part", "fchmod part", "fsync part", "close part", "rename file",
       "open .", "fsync .", "close ."},
      {"stat file", "open file", "write file", "close file"},
  };
  const struct {
    Target target;
    Fault fault;
    /// The call made again, null for none.
    const char* again;
  } cases[] = {
      {ours, {"stat", 0, EINTR}, "stat file"},     {ours, {"fstat", 0, EINTR}, "fstat part"},
      {ours, {"open", 0, EINTR}, "open part"},     {ours, {"write", 0, EINTR}, "write part"},
      {ours, {"fchmod", 0, EINTR}, "fchmod part"}, {ours, {"fsync", 0, EINTR}, "fsync part"},
      {ours, {"close", 0, EINTR}, nullptr},        {ours, {"rename", 0, EINTR}, "rename file"},
      {ours, {"open", 1, EINTR}, "open ."},        {ours, {"fsync", 1, EINTR}, "fsync ."},
      {ours, {"close", 1, EINTR}, nullptr},        {ofAnotherGroup, {"fchown", 0, EINTR}, "fchown part"},
      {device, {"open", 0, EINTR}, "open file"},   {device, {"write", 0, EINTR}, "write file"},
      {device, {"close", 0, EINTR}, nullptr},
  };
  const std::string bytes(50000, 'n');
  const std::optional<gid_t> group = otherGroup();
  for (const auto& each : cases) {
    SCOPED_TRACE(each.fault.call + " " + std::to_string(each.fault.before) + " of " + targets[each.target]);
    const ArtFolder folder;
    const fs::path file = folder.path() / "file";
    if (each.target == device) {
      fs::create_symlink("/dev/null", file);
    } else {
      folder.write("file", "old");
    }
    if (each.target == ofAnotherGroup) {
      if (!group) {
        std::cout << "A case is left out: the user is in no group but the one of its new files\n";
        continue;
      }
      ASSERT_EQ(::chown(file.c_str(), ::geteuid(), *group), 0);
    }
    std::vector<std::string> calls = ordinary[each.target];
    if (each.again) calls.insert(std::ranges::find(calls, each.again), each.again);
    const std::size_t descriptors = openDescriptors();
    {
      const support::SystemCalls made({each.fault});
      EXPECT_EQ(messageOf([&] { sdl::writeWholeFile(file, bytes); }), "");
      EXPECT_EQ(callsIn(made, folder.path()), calls);
    }
    EXPECT_EQ(openDescriptors(), descriptors);
    if (each.target != device) {
      EXPECT_EQ(folder.read("file"), bytes);
      EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"file"});
    }
  }
}

/// The number of the system call that the thread waits in, if it waits in one.
std::optional<long> callWaitedIn(pid_t thread) {
  std::ifstream status("/proc/self/task/" + std::to_string(thread) + "/syscall");
  long call = -1;
  if (!(status >> call)) return std::nullopt;
  return call;
}

// The open of a pipe waits for its reader, which may come long after: a signal whose handler has no SA_RESTART cuts it short, and
// it goes on waiting, so that every byte reaches the reader.
TEST(WholeFile, AStreamIsWaitedForThroughASignal) {
  // The thread's own call, as it reads it.
  if (!callWaitedIn(static_cast<pid_t>(::gettid())))
    GTEST_SKIP() << "The system says of no thread what call it waits in (/proc/self/task/*/syscall cannot be read), which this test "
                    "must see";
  static std::atomic<int> heard;
  struct sigaction hearing {};
  hearing.sa_handler = [](int) { heard.fetch_add(1); };
  sigemptyset(&hearing.sa_mask);
  struct sigaction before {};
  ASSERT_EQ(::sigaction(SIGUSR1, &hearing, &before), 0);
  const ArtFolder folder;
  const fs::path name = folder.path() / "stream";
  ASSERT_EQ(::mkfifo(name.c_str(), 0600), 0);

  const std::string bytes(200000, 'p');
  std::atomic<pid_t> writing = 0;
  std::atomic<bool> done = false;
  std::string message;
  std::thread writer([&] {
    writing = ::gettid();
    message = messageOf([&] { sdl::writeWholeFile(name, bytes); });
    done = true;
  });
  const auto opening = [&] { return writing != 0 && callWaitedIn(writing) == SYS_openat; };
  // Each wait for the writer has an end, so that a writer that never opens fails the test and leaves the stream to be read.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  const auto waitFor = [&](const auto& seen, const char* what) {
    while (!seen()) {
      if (std::chrono::steady_clock::now() > deadline) {
        ADD_FAILURE() << "after 30 s, the writer is not yet " << what;
        return false;
      }
      std::this_thread::yield();
    }
    return true;
  };
  if (waitFor([&] { return done || opening(); }, "waiting for the reader") && !done) {
    ::pthread_kill(writer.native_handle(), SIGUSR1);
    // Heard, then waiting again, or failed.
    if (waitFor([&] { return heard != 0; }, "stopped by the signal")) waitFor([&] { return done || opening(); }, "waiting again");
  }
  std::string read;
  if (!done) {
    // A reader and a writer both, which the open of the reader does not wait for.
    const int reader = ::open(name.c_str(), O_RDWR | O_CLOEXEC);
    EXPECT_GE(reader, 0);
    std::string block(4096, 0);
    while (reader >= 0 && read.size() < bytes.size()) {
      const ssize_t taken = ::read(reader, block.data(), block.size());
      if (taken <= 0) break;
      read.append(block, 0, static_cast<std::size_t>(taken));
    }
    ::close(reader);
  }
  writer.join();
  EXPECT_EQ(message, "");
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(read.size(), bytes.size());
  EXPECT_TRUE(read == bytes);
  ::sigaction(SIGUSR1, &before, nullptr);
}

/// Whether the signal waits for the thread alone and for the process, as the system says of each apart (`sigpending` tells them
/// together); none where it cannot be read.
std::optional<std::pair<bool, bool>> waitingFor(int signal) {
  std::ifstream status("/proc/self/task/" + std::to_string(::gettid()) + "/status");
  std::optional<bool> thread;
  std::optional<bool> process;
  for (std::string line; std::getline(status, line);) {
    const auto bit = [&] { return (std::stoull(line.substr(line.find(':') + 1), nullptr, 16) >> (signal - 1) & 1) != 0; };
    if (line.starts_with("SigPnd:")) thread = bit();
    if (line.starts_with("ShdPnd:")) process = bit();
  }
  if (!thread || !process) return std::nullopt;
  return std::pair(*thread, *process);
}

/// What the program does with a signal, SIGPIPE unless told, whether the thread holds it back, and whether one waits for the thread
/// and for the process, as the system says; and the same of SIGUSR1, which the program holds back with one waiting.
struct SignalState {
  void (*handler)(int) = nullptr;
  int flags = 0;
  bool heldBack = false;
  bool waitingForTheThread = false;
  bool waitingForTheProcess = false;
  bool otherHeldBack = false;
  bool otherWaiting = false;
  friend bool operator==(const SignalState&, const SignalState&) = default;

  static SignalState now(int signal = SIGPIPE) {
    SignalState state;
    struct sigaction action {};
    ::sigaction(signal, nullptr, &action);
    state.handler = action.sa_handler;
    state.flags = action.sa_flags;
    sigset_t set;
    ::pthread_sigmask(SIG_BLOCK, nullptr, &set);
    state.heldBack = sigismember(&set, signal) == 1;
    state.otherHeldBack = sigismember(&set, SIGUSR1) == 1;
    const auto pipe = waitingFor(signal).value_or(std::pair(false, false));
    state.waitingForTheThread = pipe.first;
    state.waitingForTheProcess = pipe.second;
    ::sigpending(&set);
    state.otherWaiting = sigismember(&set, SIGUSR1) == 1;
    return state;
  }
  std::string text() const {
    return std::string(handler == SIG_DFL   ? "default"
                       : handler == SIG_IGN ? "ignored"
                                            : "handled") +
           " flags " + std::to_string(flags) + (heldBack ? ", held back" : "") + (waitingForTheThread ? ", waiting for the thread" : "") +
           (waitingForTheProcess ? ", waiting for the process" : "") + (otherHeldBack ? ", SIGUSR1 held back" : "") +
           (otherWaiting ? ", SIGUSR1 waiting" : "");
  }
};

enum class PipeSignal { byDefault, ignored, handled };
/// The SIGPIPEs that wait before the write: queued for the thread with a value, sent to the thread alone as pthread_kill sends it,
/// and sent to the process, by kill or queued with a value.
enum class Waiting { none, queuedForTheThread, sentToTheThread, forTheProcess, queuedForTheProcess, forBoth };

/// What a SIGPIPE handler heard, in order: each signal's si_code and value.
struct Heard {
  static constexpr int most = 8;
  std::atomic<int> count = 0;
  std::array<std::pair<int, int>, most> signals{};

  static Heard& now() {
    static Heard heard;
    return heard;
  }
  static void handler(int, siginfo_t* info, void*) {
    Heard& heard = now();
    const int at = heard.count.fetch_add(1);
    if (at < most) heard.signals[static_cast<std::size_t>(at)] = {info->si_code, info->si_code == SI_QUEUE ? info->si_value.sival_int : 0};
  }
  std::string text() const {
    std::string said = std::to_string(count) + " heard:";
    for (int at = 0; at < std::min<int>(count, most); ++at)
      said += " (code " + std::to_string(signals[static_cast<std::size_t>(at)].first) + ", value " +
              std::to_string(signals[static_cast<std::size_t>(at)].second) + ")";
    return said;
  }
};

/// The SIGPIPEs that `waiting` says, sent to this thread and to the process as this process sends them.
void sendWaiting(Waiting waiting) {
  // What the SIGPIPEs queued carry, as only this process sends them.
  constexpr int toTheThread = 1234;
  constexpr int toTheProcess = 5678;
  if (waiting == Waiting::queuedForTheThread) ::pthread_sigqueue(::pthread_self(), SIGPIPE, {toTheThread});
  if (waiting == Waiting::sentToTheThread || waiting == Waiting::forBoth) ::pthread_kill(::pthread_self(), SIGPIPE);
  if (waiting == Waiting::forTheProcess || waiting == Waiting::forBoth) ::kill(::getpid(), SIGPIPE);
  if (waiting == Waiting::queuedForTheProcess) ::sigqueue(::getpid(), SIGPIPE, {toTheProcess});
}

/// What is wrong, in this process, with a write of 4 MB to the pipe whose reader leaves after `leavesAfter` bytes, or reads them all,
/// as the program does with SIGPIPE what `disposition` says, the thread holds it back or not, and the SIGPIPEs that `waiting` says
/// wait before: "" where nothing is. The program holds SIGUSR1 back too, one waiting, which must wait still. Where a handler hears
/// SIGPIPE and the thread holds it back, what the handler hears once it is let go is what it hears of the same signals, sent as
/// they were and let go with no write between: each as often, with its code and value, whatever the limit of waiting signals.
std::string wrongWithAPipeLeft(const fs::path& pipe, std::size_t leavesAfter, PipeSignal disposition, bool heldBack, Waiting waiting) {
  constexpr std::size_t written = 4 << 20;
  Heard& heard = Heard::now();
  struct sigaction action {};
  if (disposition == PipeSignal::handled) {
    action.sa_sigaction = Heard::handler;
    action.sa_flags = SA_RESTART | SA_SIGINFO;
  } else {
    action.sa_handler = disposition == PipeSignal::byDefault ? SIG_DFL : SIG_IGN;
  }
  sigemptyset(&action.sa_mask);
  ::sigaction(SIGPIPE, &action, nullptr);
  sigset_t pipeSignal;
  sigemptyset(&pipeSignal);
  sigaddset(&pipeSignal, SIGPIPE);
  // The same signals let go with no write between, as the model.
  std::vector<std::pair<int, int>> unwritten;
  if (disposition == PipeSignal::handled && heldBack) {
    ::pthread_sigmask(SIG_BLOCK, &pipeSignal, nullptr);
    heard.count = 0;
    sendWaiting(waiting);
    ::pthread_sigmask(SIG_UNBLOCK, &pipeSignal, nullptr);
    unwritten.assign(heard.signals.begin(), heard.signals.begin() + std::min<int>(heard.count, Heard::most));
  }
  heard.count = 0;
  sigset_t other;
  sigemptyset(&other);
  sigaddset(&other, SIGUSR1);
  ::pthread_sigmask(SIG_BLOCK, &other, nullptr);
  ::pthread_kill(::pthread_self(), SIGUSR1);
  // Whatever the process that this one was made from held back. The reader's thread, made after, holds back what this one does,
  // so that a signal sent to the process waits.
  ::pthread_sigmask(heldBack ? SIG_BLOCK : SIG_UNBLOCK, &pipeSignal, nullptr);
  sendWaiting(waiting);
  const SignalState before = SignalState::now();
  std::thread reader([&] {
    const int descriptor = ::open(pipe.c_str(), O_RDONLY | O_CLOEXEC);
    std::string block(leavesAfter, 0);
    for (std::size_t taken = 0; taken < leavesAfter;) {
      const ssize_t read = ::read(descriptor, block.data() + taken, leavesAfter - taken);
      if (read <= 0) break;
      taken += static_cast<std::size_t>(read);
    }
    ::close(descriptor);
  });
  const std::string message = messageOf([&] { sdl::writeWholeFile(pipe, std::string(written, 'p')); });
  reader.join();
  const SignalState after = SignalState::now();
  std::string wrong;
  const std::string expected = leavesAfter < written ? "cannot write " + sdl::quote(pipe.string()) + ": " + std::strerror(EPIPE) : "";
  if (message != expected) wrong += "the write said \"" + message + "\"; ";
  if (after != before) wrong += "the signals were " + before.text() + ", are " + after.text() + "; ";
  if (heard.count != 0) wrong += "the handler heard the write; ";
  if (disposition == PipeSignal::handled && heldBack) {
    ::pthread_sigmask(SIG_UNBLOCK, &pipeSignal, nullptr);
    const std::vector<std::pair<int, int>> letGo(heard.signals.begin(), heard.signals.begin() + std::min<int>(heard.count, Heard::most));
    if (letGo != unwritten)
      wrong += "once let go, the handler heard " + heard.text() + ", and " + std::to_string(unwritten.size()) + " with no write; ";
    if (unwritten.empty() != (waiting == Waiting::none)) wrong += "the signals sent were not heard with no write; ";
  }
  return wrong;
}

// A pipe whose reader leaves before the last byte fails the write with the system's words, and ends nothing, whatever the program
// does with SIGPIPE, and one whose reader reads every byte takes them: what it does, the thread's mask, and the signals waiting for the
// thread and for the process are as they were, a SIGPIPE that waited before waits still, for whom it waited and with what it carries,
// and a handler never hears the write's. So on the process's first thread or another, and where no signal may wait with what it
// carries (a limit of 0), as the system then keeps only that one waits. Each case in a process of its own, which the signal would end.
TEST(WholeFile, APipeWhoseReaderLeavesFailsTheWriteAndEndsNothing) {
  if (!waitingFor(SIGPIPE)) GTEST_SKIP() << "The system does not say which signals wait for a thread (/proc cannot be read)";
  const std::pair<PipeSignal, const char*> dispositions[] = {
      {PipeSignal::byDefault, "SIGPIPE as by default"}, {PipeSignal::ignored, "SIGPIPE ignored"}, {PipeSignal::handled, "SIGPIPE handled"}};
  const struct {
    bool heldBack;
    Waiting waiting;
    const char* what;
  } masks[] = {
      {false, Waiting::none, "not held back"},
      {true, Waiting::none, "held back"},
      {true, Waiting::queuedForTheThread, "held back, one queued for the thread"},
      {true, Waiting::sentToTheThread, "held back, one sent to the thread alone"},
      {true, Waiting::forTheProcess, "held back, one waiting for the process"},
      {true, Waiting::queuedForTheProcess, "held back, one queued for the process"},
      {true, Waiting::forBoth, "held back, one waiting for the thread and one for the process"},
  };
  const struct {
    bool onAnotherThread;
    bool noneMayWait;
    const char* what;
  } writers[] = {
      {false, false, "on the first thread"},
      {true, false, "on another thread"},
      {false, true, "on the first thread, no signal allowed to wait"},
      {true, true, "on another thread, no signal allowed to wait"},
  };
  for (const auto& [signalDisposition, doing] : dispositions) {
    for (const auto& mask : masks) {
      for (const std::size_t leavesAfter : {std::size_t{0}, std::size_t{64} << 10, std::size_t{4} << 20}) {
        for (const auto& writer : writers) {
          // The writer's thread and the limit matter where a handler hears what waited.
          if (&writer != writers && !(signalDisposition == PipeSignal::handled && mask.heldBack)) continue;
          SCOPED_TRACE(std::string(doing) + ", " + mask.what + ", the reader leaving after " + std::to_string(leavesAfter) + " bytes, " +
                       writer.what);
          // Named again, as a lambda takes no structured binding in every compiler.
          const PipeSignal disposition = signalDisposition;
          const ArtFolder folder;
          const fs::path pipe = folder.path() / "pipe";
          ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
          const std::string wrong = inAProcessOfItsOwn([&] {
            if (writer.noneMayWait) {
              const rlimit none{0, 0};
              if (::setrlimit(RLIMIT_SIGPENDING, &none) != 0) return std::string("no limit: ") + std::strerror(errno);
            }
            const auto write = [&] { return wrongWithAPipeLeft(pipe, leavesAfter, disposition, mask.heldBack, mask.waiting); };
            if (!writer.onAnotherThread) return write();
            // So that no signal sent to the process is taken by the first thread.
            sigset_t pipeSignal;
            sigemptyset(&pipeSignal);
            sigaddset(&pipeSignal, SIGPIPE);
            ::pthread_sigmask(SIG_BLOCK, &pipeSignal, nullptr);
            std::string said;
            std::thread([&] { said = write(); }).join();
            return said;
          });
          EXPECT_EQ(wrong, "");
        }
      }
    }
  }
}

/// What a name leads to, as a process that writes it holds it: a descriptor of its own, or a name in the folder.
enum class Target {
  pipe,
  pipeLeft,
  pipesReader,
  namedPipe,
  socket,
  socketLeft,
  boundSocket,
  terminal,
  null,
  full,
  file,
  removedFile,
  namelessFile,
  folder,
  anonymous
};

/// How the descriptor given a file or a terminal is open: to write from its start, to append, to read and write from its end, to
/// read alone, or as a place alone, to be neither read nor written.
enum class Opened { written, appended, atItsEnd, readOnly, placeOnly };

/// What a file given as a descriptor holds before.
const std::string heldBefore = "old content\n";

/// The target made, in this process: the descriptor that the writing process is given, the one that this one reads, or for a socket
/// bound at a name the one that listens there, and the target's own name where it has one.
struct MadeTarget {
  int given = -1;
  int read = -1;
  /// The other end of a pipe whose reading end is given, or for a file, a descriptor that reads it.
  int other = -1;
  bool listens = false;
  fs::path name;

  MadeTarget(Target target, const ArtFolder& folder, Opened opened = Opened::written) {
    int two[2] = {-1, -1};
    const int flags = opened == Opened::written    ? O_WRONLY
                      : opened == Opened::appended ? O_WRONLY | O_APPEND
                      : opened == Opened::atItsEnd ? O_RDWR
                      : opened == Opened::readOnly ? O_RDONLY
                                                   : O_PATH;
    switch (target) {
      case Target::pipeLeft:
      case Target::socketLeft:
        if (target == Target::pipeLeft) {
          ::pipe2(two, O_CLOEXEC);
        } else {
          ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, two);
        }
        // The reader has gone before the write.
        ::close(two[0]);
        given = two[1];
        return;
      case Target::pipe:
      case Target::pipesReader:
        ::pipe2(two, O_CLOEXEC);
        // Where the reading end is given, it is read here too, so that nothing waits for a reader.
        read = target == Target::pipe ? two[0] : ::fcntl(two[0], F_DUPFD_CLOEXEC, 0);
        given = target == Target::pipe ? two[1] : two[0];
        other = target == Target::pipe ? -1 : two[1];
        return;
      case Target::namedPipe:
        name = folder.path() / "fifo";
        ::mkfifo(name.c_str(), 0600);
        // Opened to read first, so that the open to write waits for nothing.
        read = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        given = ::open(name.c_str(), O_WRONLY | O_CLOEXEC);
        ::fcntl(read, F_SETFL, 0);
        return;
      case Target::socket:
        ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, two);
        read = two[0];
        given = two[1];
        return;
      case Target::boundSocket: {
        name = folder.path() / "socket";
        read = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        name.native().copy(address.sun_path, sizeof address.sun_path - 1);
        ::bind(read, reinterpret_cast<const sockaddr*>(&address), sizeof address);
        ::listen(read, 1);
        listens = true;
        return;
      }
      case Target::terminal: {
        read = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        ::grantpt(read);
        ::unlockpt(read);
        name = ::ptsname(read);
        given = ::open(name.c_str(), flags | O_NOCTTY | O_CLOEXEC);
        // As the bytes are, no line ending made two.
        termios raw{};
        ::tcgetattr(given, &raw);
        ::cfmakeraw(&raw);
        ::tcsetattr(given, TCSANOW, &raw);
        return;
      }
      case Target::null:
      case Target::full:
        name = target == Target::null ? "/dev/null" : "/dev/full";
        given = ::open(name.c_str(), O_WRONLY | O_CLOEXEC);
        return;
      case Target::file:
      case Target::removedFile:
        folder.write("file", heldBefore);
        ::chmod((folder / "file").c_str(), 0640);
        given = ::open((folder / "file").c_str(), flags | O_CLOEXEC);
        other = ::open((folder / "file").c_str(), O_RDONLY | O_CLOEXEC);
        if (opened == Opened::atItsEnd) ::lseek(given, 0, SEEK_END);
        if (target == Target::file) {
          name = folder / "file";
        } else {
          // A file at the name that the system gives a removed one is another file.
          fs::remove(folder / "file");
          folder.write("file (deleted)", "another");
        }
        return;
      case Target::namelessFile:
        given = ::memfd_create("nameless", MFD_CLOEXEC);
        if (::write(given, heldBefore.data(), heldBefore.size()) < 0) given = -1;
        other = ::fcntl(given, F_DUPFD_CLOEXEC, 0);
        return;
      case Target::folder:
        given = ::open(folder.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        return;
      case Target::anonymous:
        given = ::eventfd(0, EFD_CLOEXEC);
        return;
    }
  }
  MadeTarget(const MadeTarget&) = delete;
  MadeTarget& operator=(const MadeTarget&) = delete;
  ~MadeTarget() {
    for (const int each : {given, read, other}) {
      if (each >= 0) ::close(each);
    }
  }
};

/// What arrives at the descriptor until the writer has gone (`gone`) and nothing more comes.
std::string readUntilGone(int descriptor, const std::atomic<bool>& gone) {
  std::string read;
  for (;;) {
    pollfd waited{descriptor, POLLIN, 0};
    const int ready = ::poll(&waited, 1, 20);
    if (ready == 0 && gone) break;
    if (ready <= 0) continue;
    char block[4096];
    const ssize_t taken = ::read(descriptor, block, sizeof block);
    // A terminal says EIO once no process holds it.
    if (taken <= 0) break;
    read.append(block, static_cast<std::size_t>(taken));
  }
  return read;
}

/// A thread that reads what arrives at the descriptor into `read` until the writer has gone, returned once it has begun.
std::thread readingUntilGone(int descriptor, std::string& read, const std::atomic<bool>& gone) {
  std::atomic<bool> begun = false;
  std::thread reader([&read, &gone, &begun, descriptor] {
    begun = true;
    read = readUntilGone(descriptor, gone);
  });
  while (!begun) std::this_thread::yield();
  return reader;
}

/// What the file that the descriptor holds holds, whatever its offset.
std::string heldBy(int descriptor) {
  std::string held;
  char block[4096];
  for (ssize_t taken; (taken = ::pread(descriptor, block, sizeof block, static_cast<off_t>(held.size()))) > 0;)
    held.append(block, static_cast<std::size_t>(taken));
  return held;
}

/// Bytes that show where each lands.
std::string written() {
  std::string bytes(100000, 0);
  for (std::size_t at = 0; at < bytes.size(); ++at) bytes[at] = static_cast<char>('a' + at * 7 % 26);
  return bytes;
}

// A name of one of the process's own descriptors is written through that descriptor where it stands, whatever it holds, however the
// name leads there: a file at its offset, or at its end where it is open to append, keeping what it held before and its name, and a
// pipe, a socket or a terminal as a stream. The descriptor stays open, past the bytes, so that what the process writes through it
// later lands after them. One not open for writing, or that holds no file, is refused in one line. Each in a process of its own,
// which writes a line through the descriptor before the write and one after.
TEST(WholeFile, ANameOfTheProcesssOwnDescriptorIsWrittenThroughItWhereItStands) {
  /// The name, and the descriptor that it names.
  const struct {
    const char* name;
    int descriptor;
  } names[] = {
      {"/dev/stdout", 1},
      {"/dev/stderr", 2},
      {"/dev/stdin", 0},
      {"/dev/fd/0", 0},
      {"/dev/fd/63", 63},
      {"/dev//fd/./63", 63},
      {"/proc/self/fd/63", 63},
      {"/proc/thread-self/fd/63", 63},
      {"/proc/PID/fd/63", 63},
      {"/proc/self/task/TID/fd/63, of another thread", 63},
      {"FOLDER/out, a link to /dev/stdout", 1},
      {"FOLDER/out, a link to a link to /proc/self/fd/63", 63},
      {"FOLDER/fds/63, a link to /proc/self/fd", 63},
  };
  const std::string notForWriting = "it leads to a descriptor of the process's own that is not open for writing";
  const struct {
    Target target;
    Opened opened;
    const char* what;
    /// Empty where the write succeeds.
    std::string cause;
  } targets[] = {
      {Target::file, Opened::written, "a file open to write", ""},
      {Target::file, Opened::appended, "a file open to append", ""},
      {Target::file, Opened::atItsEnd, "a file open to read and write, at its end", ""},
      {Target::file, Opened::readOnly, "a file open to read", notForWriting},
      {Target::file, Opened::placeOnly, "a file open as a place alone", notForWriting},
      {Target::removedFile, Opened::appended, "a removed file open to append", ""},
      {Target::namelessFile, Opened::atItsEnd, "a file made with no name, at its end", ""},
      {Target::pipe, Opened::written, "a pipe", ""},
      {Target::pipesReader, Opened::readOnly, "the reading end of a pipe", notForWriting},
      {Target::pipeLeft, Opened::written, "a pipe whose reader has left", std::strerror(EPIPE)},
      {Target::namedPipe, Opened::written, "a named pipe", ""},
      {Target::socket, Opened::written, "a socket", ""},
      {Target::socketLeft, Opened::written, "a socket whose reader has left", std::strerror(EPIPE)},
      {Target::terminal, Opened::written, "a terminal", ""},
      {Target::terminal, Opened::readOnly, "a terminal open to read", notForWriting},
      {Target::null, Opened::written, "/dev/null", ""},
      {Target::full, Opened::written, "/dev/full", std::strerror(ENOSPC)},
      {Target::folder, Opened::readOnly, "a folder", notForWriting},
      {Target::anonymous, Opened::written, "no file", "it leads to no file, device, pipe or socket, which could take the bytes"},
  };
  const std::string bytes = written();
  const std::string first = "before\n";
  const std::string last = "after\n";
  for (const auto& target : targets) {
    for (const auto& name : names) {
      SCOPED_TRACE(std::string(name.name) + " leading to " + target.what);
      const ArtFolder folder;
      const MadeTarget made(target.target, folder, target.opened);
      ASSERT_GE(made.given, 0);
      const std::string_view named = name.name;
      fs::path file(named.substr(0, named.find(',')));
      if (named.starts_with("FOLDER/")) {
        file = folder.path() / file.lexically_relative("FOLDER");
        if (named.ends_with("to /dev/stdout")) fs::create_symlink("/dev/stdout", file);
        if (named.ends_with("to /proc/self/fd/63")) {
          fs::create_symlink("/proc/self/fd/63", folder / "next");
          fs::create_symlink("next", file);
        }
        if (named.ends_with("to /proc/self/fd")) fs::create_symlink("/proc/self/fd", folder / "fds");
      }
      struct stat status {};
      const bool ofAName = target.target == Target::file;
      if (ofAName) {
        ASSERT_EQ(::stat(made.name.c_str(), &status), 0);
      }
      std::atomic<bool> gone = false;
      std::string read;
      std::thread reader;
      const auto reading = [&] {
        if (made.read >= 0 && !made.listens) reader = readingUntilGone(made.read, read, gone);
      };
      // The write's line, then where the descriptor stands after it.
      const std::string said = inAProcessOfItsOwn(
          [&] {
            if (::dup2(made.given, name.descriptor) < 0) return std::string("no descriptor: ") + std::strerror(errno);
            std::string path = file.string();
            if (const auto at = path.find("PID"); at != path.npos) path.replace(at, 3, std::to_string(::getpid()));
            std::promise<void> written;
            std::thread other;
            if (const auto at = path.find("TID"); at != path.npos) {
              std::promise<pid_t> started;
              other = std::thread([&] {
                started.set_value(::gettid());
                written.get_future().wait();
              });
              path.replace(at, 3, std::to_string(started.get_future().get()));
            }
            // Where the reader has left, SIGPIPE as by default ends the process at any write but the one tried.
            const bool readerLeft = target.target == Target::pipeLeft || target.target == Target::socketLeft;
            std::signal(SIGPIPE, SIG_DFL);
            sigset_t pipeSignal;
            sigemptyset(&pipeSignal);
            sigaddset(&pipeSignal, SIGPIPE);
            ::pthread_sigmask(SIG_UNBLOCK, &pipeSignal, nullptr);
            if (!readerLeft) (void)!::write(name.descriptor, first.data(), first.size());
            std::string line = messageOf([&] { sdl::writeWholeFile(path, bytes); });
            // Named as the case names it.
            if (const auto at = line.find(path); at != line.npos) line.replace(at, path.size(), file.string());
            line += '|' + std::to_string(::lseek(name.descriptor, 0, SEEK_CUR));
            if (!readerLeft) (void)!::write(name.descriptor, last.data(), last.size());
            if (other.joinable()) {
              written.set_value();
              other.join();
            }
            return line;
          },
          reading);
      gone = true;
      if (reader.joinable()) reader.join();
      const std::string message = said.substr(0, said.rfind('|'));
      EXPECT_EQ(message, target.cause.empty() ? "" : "cannot write " + sdl::quote(file.string()) + ": " + target.cause);
      const bool succeeds = target.cause.empty();
      const bool ofAFile = target.target == Target::file || target.target == Target::removedFile || target.target == Target::namelessFile;
      if (ofAFile) {
        // Where the first line went: from the start of what the file held, or after it.
        const std::size_t start = target.opened == Opened::written ? 0 : heldBefore.size();
        const std::string held = heldBy(made.other);
        const std::string expected = succeeds ? heldBefore.substr(0, start) + first + bytes + last : heldBefore;
        EXPECT_EQ(held.size(), expected.size());
        EXPECT_TRUE(held == expected) << "it holds \"" << held.substr(0, 20) << "...\"";
        if (succeeds) {
          EXPECT_EQ(said.substr(said.rfind('|') + 1), std::to_string(start + first.size() + bytes.size()));
        }
      } else if (made.read >= 0 && !made.listens) {
        EXPECT_EQ(read.size(), succeeds ? first.size() + bytes.size() + last.size() : 0);
        EXPECT_TRUE(!succeeds || read == first + bytes + last);
      }
      if (ofAName) {
        // The same file, under its name, not one made beside it.
        struct stat after {};
        ASSERT_EQ(::stat(made.name.c_str(), &after), 0);
        EXPECT_EQ(after.st_ino, status.st_ino);
        EXPECT_EQ(after.st_mode & 07777, 0640);
      }
      if (target.target == Target::removedFile) {
        EXPECT_EQ(folder.read("file (deleted)"), "another");
      }
      for (const std::string& each : namesIn(folder.path())) EXPECT_FALSE(each.ends_with(".part")) << each;
    }
  }
}

// Any other name that leads to a pipe, a socket, a terminal or a device writes to it as a stream, as the target's own name, a link
// to it, or another process's descriptor leads there; one that leads to a file writes the file whole, by the name that the file
// has. One that leads to a file that has no name, to no file at all, or to a socket, which no name opens, is refused in one line and
// leaves it as it was. Each in a process of its own.
TEST(WholeFile, AnyOtherNameIsWrittenAsWhatItLeadsTo) {
  enum class Name { own, linkToOwn, anotherProcesss };
  const std::pair<Name, const char*> names[] = {
      {Name::own, "its own name"},
      {Name::linkToOwn, "a link to its own name"},
      {Name::anotherProcesss, "another process's descriptor"},
  };
  const std::string noName = "it leads to a file that has no name, which cannot be written whole";
  const std::string noSocket = "it leads to a socket that is none of the process's own descriptors, which no name opens";
  const struct {
    Target target;
    const char* what;
    /// Empty where the write succeeds.
    std::string cause;
  } targets[] = {
      {Target::pipe, "a pipe", ""},
      {Target::namedPipe, "a named pipe", ""},
      {Target::socket, "a socket", noSocket},
      {Target::boundSocket, "a socket bound at a name", noSocket},
      {Target::terminal, "a terminal", ""},
      {Target::null, "/dev/null", ""},
      {Target::full, "/dev/full", std::strerror(ENOSPC)},
      {Target::file, "a file", ""},
      {Target::removedFile, "a removed file", noName},
      {Target::namelessFile, "a file made with no name", noName},
      {Target::anonymous, "no file", "it leads to no file, device, pipe or socket, which could take the bytes"},
  };
  const std::string bytes = written();
  for (const auto& target : targets) {
    for (const auto& [name, how] : names) {
      SCOPED_TRACE(std::string(how) + " leading to " + target.what);
      const ArtFolder folder;
      const MadeTarget made(target.target, folder);
      if (name == Name::anotherProcesss ? made.given < 0 : made.name.empty()) continue;
      fs::path file = made.name;
      if (name == Name::linkToOwn) {
        file = folder / "out";
        fs::create_symlink(made.name, file);
      }
      // This process's, which the writing process was made from.
      if (name == Name::anotherProcesss) file = "/proc/" + std::to_string(::getpid()) + "/fd/" + std::to_string(made.given);
      std::atomic<bool> gone = false;
      std::string read;
      std::thread reader;
      const auto reading = [&] {
        if (made.read >= 0 && !made.listens) reader = readingUntilGone(made.read, read, gone);
      };
      const std::string message = inAProcessOfItsOwn(
          [&] {
            // So that the one named is none of its own.
            ::close(made.given);
            return messageOf([&] { sdl::writeWholeFile(file, bytes); });
          },
          reading);
      gone = true;
      if (reader.joinable()) reader.join();
      EXPECT_EQ(message, target.cause.empty() ? "" : "cannot write " + sdl::quote(file.string()) + ": " + target.cause);
      const bool stream = made.read >= 0;
      EXPECT_EQ(read.size(), stream && target.cause.empty() ? bytes.size() : 0);
      EXPECT_TRUE(!stream || !target.cause.empty() || read == bytes);
      if (made.listens) {
        pollfd waiting{made.read, POLLIN, 0};
        EXPECT_EQ(::poll(&waiting, 1, 0), 0) << "no connection was made to it";
      }
      if (target.target == Target::file) {
        EXPECT_TRUE(folder.read("file") == bytes);
        struct stat status {};
        ASSERT_EQ(::stat((folder / "file").c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, 0640);
      }
      if (target.target == Target::removedFile || target.target == Target::namelessFile) {
        EXPECT_EQ(heldBy(made.other), heldBefore) << "what it held is kept";
        if (target.target == Target::removedFile) {
          EXPECT_EQ(folder.read("file (deleted)"), "another");
        }
      }
      for (const std::string& each : namesIn(folder.path())) EXPECT_FALSE(each.ends_with(".part")) << each;
    }
  }
}

/// Whether every thread of the process but this one sleeps, waiting for something, as the system says; false where it cannot say.
bool othersAsleep() {
  const std::string self = std::to_string(::gettid());
  std::error_code error;
  for (const auto& task : fs::directory_iterator("/proc/self/task", error)) {
    if (task.path().filename() == self) continue;
    std::string line;
    std::getline(std::ifstream(task.path() / "stat"), line);
    // The state follows the name, which closes with the line's last ')'.
    const std::size_t named = line.rfind(')');
    if (named == line.npos || named + 2 >= line.size() || line[named + 2] != 'S') return false;
  }
  return !error;
}

/// Fills the stream until it can take no more, as a write that does not wait says, and says how many bytes it took; its mode as it
/// was.
std::size_t filled(int descriptor) {
  const int flags = ::fcntl(descriptor, F_GETFL);
  ::fcntl(descriptor, F_SETFL, flags | O_NONBLOCK);
  const std::string block(4096, 'f');
  std::size_t taken = 0;
  for (ssize_t written; (written = ::write(descriptor, block.data(), block.size())) > 0;) taken += static_cast<std::size_t>(written);
  ::fcntl(descriptor, F_SETFL, flags);
  return taken;
}

// A stream that takes the bytes in turns is waited on until it has taken them all, as a pipe, a socket or a terminal does that is
// full as the write begins, whether it waits of itself or its holder left it non-blocking, and a signal whose handler has no
// SA_RESTART cuts the wait short; its mode, which every holder of its open file shares, is left as it was. A file takes them whole in
// either mode. Each written through the process's own descriptor.
TEST(WholeFile, AStreamTakesEveryByteInTurnsWhateverItsMode) {
  if (!othersAsleep()) GTEST_SKIP() << "The system does not say which threads sleep (/proc/self/task cannot be read)";
  static std::atomic<int> heard;
  struct sigaction hearing {};
  hearing.sa_handler = [](int) { heard.fetch_add(1); };
  sigemptyset(&hearing.sa_mask);
  struct sigaction handledBefore {};
  ASSERT_EQ(::sigaction(SIGUSR1, &hearing, &handledBefore), 0);
  const struct {
    Target target;
    Opened opened;
    const char* what;
  } targets[] = {
      {Target::pipe, Opened::written, "a pipe"},
      {Target::socket, Opened::written, "a socket"},
      {Target::terminal, Opened::written, "a terminal"},
      {Target::file, Opened::appended, "a file open to append"},
      {Target::file, Opened::atItsEnd, "a file open at its end"},
  };
  for (const auto& target : targets) {
    for (const bool nonBlocking : {false, true}) {
      for (const std::size_t size : {std::size_t{1}, std::size_t{100'004}, std::size_t{1} << 20}) {
        SCOPED_TRACE(std::string(target.what) + (nonBlocking ? ", non-blocking, " : ", blocking, ") + std::to_string(size) + " bytes");
        const ArtFolder folder;
        const MadeTarget made(target.target, folder, target.opened);
        ASSERT_GE(made.given, 0);
        const int flags = ::fcntl(made.given, F_GETFL);
        ASSERT_EQ(::fcntl(made.given, F_SETFL, nonBlocking ? flags | O_NONBLOCK : flags & ~O_NONBLOCK), 0);
        const bool stream = made.read >= 0;
        const std::size_t before = stream ? filled(made.given) : 0;
        std::string bytes(size, 0);
        for (std::size_t at = 0; at < size; ++at) bytes[at] = static_cast<char>('a' + at * 7 % 26);
        const std::string name = "/dev/fd/" + std::to_string(made.given);
        std::atomic<bool> done = false;
        std::string message;
        std::thread writer([&] {
          message = messageOf([&] { sdl::writeWholeFile(name, bytes); });
          done = true;
        });
        // Read once the writer can go no further, so that each stream is full as it writes, and once a signal has cut its wait short.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        const auto waitFor = [&](const auto& seen) {
          while (!done && !seen() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
        };
        waitFor(othersAsleep);
        heard = 0;
        if (!done) {
          ::pthread_kill(writer.native_handle(), SIGUSR1);
          waitFor([] { return heard != 0; });
          waitFor(othersAsleep);
        }
        const std::string read = stream ? readUntilGone(made.read, done) : "";
        writer.join();
        EXPECT_EQ(message, "");
        EXPECT_EQ(::fcntl(made.given, F_GETFL) & O_NONBLOCK, nonBlocking ? O_NONBLOCK : 0);
        if (stream) {
          EXPECT_EQ(read.size(), before + size);
          EXPECT_TRUE(read.size() == before + size && std::string_view(read).substr(before) == bytes);
        } else {
          const std::string held = heldBy(made.other);
          EXPECT_TRUE(held == heldBefore + bytes) << held.size() << " bytes";
        }
      }
    }
  }
  ::sigaction(SIGUSR1, &handledBefore, nullptr);
}

enum class Disposition { byDefault, ignored, handled };

/// What a write to a file past the process's limit of a file's size leaves in this process: the write's line, then how the signals
/// were before and are after, where they differ, and what a handler of SIGXFSZ heard.
std::string limitSignalAfter(Disposition disposition, Waiting waiting, bool heldBack, const std::function<std::string()>& write) {
  static std::atomic<int> heard;
  struct sigaction action {};
  action.sa_handler = disposition == Disposition::byDefault ? SIG_DFL
                      : disposition == Disposition::ignored ? SIG_IGN
                                                            : [](int) { heard.fetch_add(1); };
  sigemptyset(&action.sa_mask);
  ::sigaction(SIGXFSZ, &action, nullptr);
  sigset_t limitSignal;
  sigemptyset(&limitSignal);
  sigaddset(&limitSignal, SIGXFSZ);
  ::pthread_sigmask(heldBack ? SIG_BLOCK : SIG_UNBLOCK, &limitSignal, nullptr);
  if (waiting == Waiting::sentToTheThread || waiting == Waiting::forBoth) ::pthread_kill(::pthread_self(), SIGXFSZ);
  if (waiting == Waiting::forTheProcess || waiting == Waiting::forBoth) ::kill(::getpid(), SIGXFSZ);
  const SignalState before = SignalState::now(SIGXFSZ);
  heard = 0;
  std::string said = write();
  const SignalState after = SignalState::now(SIGXFSZ);
  if (after != before) said += "; the signals were " + before.text() + ", are " + after.text();
  if (heard != 0) said += "; the handler heard " + std::to_string(heard.load());
  return said;
}

// A write to a file that would pass the process's limit of a file's size fails, "File too large", and ends nothing, whatever the
// program does with SIGXFSZ: the name holds what it held, nothing of the write's stays beside it, and what the program does with the
// signal, the thread's mask and the signals that wait for the thread and for the process are as they were. So by the file's name, or
// through the process's own descriptor, open to write or to append, at the limit and past it. Each in a process of its own.
TEST(WholeFile, AWritePastTheLimitOfAFilesSizeFailsAndEndsNothing) {
  if (!waitingFor(SIGXFSZ)) GTEST_SKIP() << "The system does not say which signals wait for a thread (/proc cannot be read)";
  constexpr std::size_t limit = 48 << 10;
  const std::pair<Disposition, const char*> dispositions[] = {{Disposition::byDefault, "SIGXFSZ as by default"},
                                                              {Disposition::ignored, "SIGXFSZ ignored"},
                                                              {Disposition::handled, "SIGXFSZ handled"}};
  const struct {
    bool heldBack;
    Waiting waiting;
    const char* what;
  } masks[] = {
      {false, Waiting::none, "not held back"},
      {true, Waiting::none, "held back"},
      {true, Waiting::sentToTheThread, "held back, one waiting for the thread"},
      {true, Waiting::forTheProcess, "held back, one waiting for the process"},
      {true, Waiting::forBoth, "held back, one waiting for the thread and one for the process"},
  };
  enum class Name { newFile, oldFile, writtenThrough, appendedThrough };
  const std::pair<Name, const char*> names[] = {
      {Name::newFile, "a new file by its name"},
      {Name::oldFile, "a file by its name"},
      {Name::writtenThrough, "/dev/stdout, a file open to write"},
      {Name::appendedThrough, "/dev/fd/63, a file open to append"},
  };
  for (const auto& [disposition, doing] : dispositions) {
    for (const auto& mask : masks) {
      for (const auto& [name, what] : names) {
        // Where the write begins in the file.
        const std::size_t at = name == Name::appendedThrough ? heldBefore.size() : 0;
        for (const std::size_t size : {limit - at, limit - at + 1, std::size_t{100'004}}) {
          SCOPED_TRACE(std::string(doing) + ", " + mask.what + ", " + what + ", " + std::to_string(size) + " bytes");
          const ArtFolder folder;
          const fs::path file = folder.path() / "file";
          if (name != Name::newFile) folder.write("file", heldBefore);
          const std::string bytes(size, 'n');
          const bool through = name == Name::writtenThrough || name == Name::appendedThrough;
          const std::string named = name == Name::writtenThrough ? "/dev/stdout" : through ? "/dev/fd/63" : file.string();
          // Named again, as a lambda takes no structured binding in every compiler.
          const Disposition taken = disposition;
          const int flags = name == Name::appendedThrough ? O_WRONLY | O_APPEND : O_WRONLY;
          const int number = name == Name::writtenThrough ? 1 : 63;
          const std::string said = inAProcessOfItsOwn([&] {
            if (through) {
              const int descriptor = ::open(file.c_str(), flags);
              if (descriptor < 0 || ::dup2(descriptor, number) < 0) return std::string("no descriptor: ") + std::strerror(errno);
            }
            const rlimit limited{limit, RLIM_INFINITY};
            if (::setrlimit(RLIMIT_FSIZE, &limited) != 0) return std::string("no limit: ") + std::strerror(errno);
            return limitSignalAfter(taken, mask.waiting, mask.heldBack,
                                    [&] { return messageOf([&] { sdl::writeWholeFile(named, bytes); }); });
          });
          const bool fits = at + size <= limit;
          EXPECT_EQ(said, fits ? "" : "cannot write " + sdl::quote(named) + ": " + std::strerror(EFBIG));
          const std::string expected = fits ? heldBefore.substr(0, at) + bytes : heldBefore;
          if (name == Name::newFile && !fits) {
            EXPECT_FALSE(fs::exists(file));
          } else {
            EXPECT_TRUE(folder.read("file") == expected) << fs::file_size(file) << " bytes";
          }
          EXPECT_EQ(namesIn(folder.path()), name == Name::newFile && !fits ? std::vector<std::string>{} : std::vector<std::string>{"file"});
        }
      }
    }
  }
}

// Where the system cannot compare the tables of descriptors of two threads (it has no call for it, or refuses it), another thread's
// name of a descriptor is the process's own, as every thread that pthread_create makes shares the table: written through it, where it
// stands. In a process of its own, which the system refuses the call.
TEST(WholeFile, AnotherThreadsDescriptorIsTheProcesssWhereTheSystemCannotCompareTables) {
  const ArtFolder folder;
  folder.write("file", heldBefore);
  const std::string said = inAProcessOfItsOwn([&] {
    const int own = ::open((folder / "file").c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (own < 0 || ::dup2(own, 63) < 0) return std::string("no descriptor: ") + std::strerror(errno);
    // Every kcmp of this process's fails, "Function not implemented".
    std::array filter{
        sock_filter BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        sock_filter BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_kcmp, 0, 1),
        sock_filter BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | ENOSYS),
        sock_filter BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    const sock_fprog program{static_cast<unsigned short>(filter.size()), filter.data()};
    if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 || ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0)
      return std::string("no filter: ") + std::strerror(errno);
    std::promise<pid_t> started;
    std::promise<void> written;
    std::thread other([&] {
      started.set_value(::gettid());
      written.get_future().wait();
    });
    const std::string name = "/proc/self/task/" + std::to_string(started.get_future().get()) + "/fd/63";
    std::string line = messageOf([&] { sdl::writeWholeFile(name, "new"); });
    written.set_value();
    other.join();
    return line;
  });
  if (said.starts_with("no filter: ")) GTEST_SKIP() << "The system takes no filter of calls: " << said;
  EXPECT_EQ(said, "");
  EXPECT_EQ(folder.read("file"), heldBefore + "new");
}

// Another process's descriptor, which a user may not look at, is refused as the system refuses its name, "Permission denied", however
// its number stands among the user's own descriptors: nothing goes through them. Each written by a user, in a process of its own:
// for root, by nobody, of this process's descriptors; for another user, of the first process's, where another user's.
TEST(WholeFile, AnotherProcesssDescriptorThatTheUserMayNotSeeIsRefused) {
  const bool root = ::geteuid() == 0;
  struct stat first {};
  if (!root && (::stat("/proc/1", &first) != 0 || first.st_uid == ::geteuid())) {
    std::cout << "A case is left out: the user may look at the first process's descriptors, and cannot become one who may not\n";
    return;
  }
  const ArtFolder folder;
  ASSERT_EQ(::chmod(folder.path().c_str(), 0777), 0);
  const std::string process = root ? std::to_string(::getpid()) : "1";
  for (const std::string& name : {"/proc/" + process + "/fd/63", "/proc/" + process + "/task/" + process + "/fd/63"}) {
    SCOPED_TRACE(name);
    folder.write("own", heldBefore);
    ASSERT_EQ(::chmod((folder / "own").c_str(), 0666), 0);
    const std::string said = inAProcessOfItsOwn([&] {
      // The user's own descriptor of that number.
      const int own = ::open((folder / "own").c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
      if (own < 0 || ::dup2(own, 63) < 0) return std::string("no descriptor: ") + std::strerror(errno);
      if (root && (::setgroups(0, nullptr) != 0 || ::setgid(nobody) != 0 || ::setuid(nobody) != 0))
        return std::string("cannot be the user: ") + std::strerror(errno);
      return messageOf([&] { sdl::writeWholeFile(name, "the user's"); });
    });
    EXPECT_EQ(said, "cannot write " + sdl::quote(name) + ": " + std::strerror(EACCES));
    EXPECT_EQ(folder.read("own"), heldBefore);
  }
}

// A device takes the bytes in place, and the same causes hold.
TEST(WholeFile, ADeviceIsWrittenInPlaceWithTheSameCauses) {
  const ArtFolder folder;
  const fs::path file = folder.path() / "null";
  fs::create_symlink("/dev/null", file);
  const SignalState signal = SignalState::now();
  EXPECT_NO_THROW(sdl::writeWholeFile(file, "bytes"));
  // SIGPIPE as it was, held back only while the bytes are written.
  EXPECT_EQ(SignalState::now(), signal) << signal.text();
  const std::string none = "the system took none of the bytes left to write";
  const struct {
    std::vector<Fault> faults;
    std::string cause;
  } cases[] = {
      {{{"write", 0, 0, 0}}, none},
      {{{"write", 0, ENOSPC}}, std::strerror(ENOSPC)},
      {{{"close", 0, EIO}}, std::strerror(EIO)},
      {{{"write", 0, 0, 0}, {"close", 0, EIO}}, none},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.cause);
    const std::size_t descriptors = openDescriptors();
    {
      const support::SystemCalls calls(each.faults);
      errno = EDOM;
      EXPECT_EQ(messageOf([&] { sdl::writeWholeFile(file, "bytes"); }), "cannot write " + sdl::quote(file.string()) + ": " + each.cause);
    }
    EXPECT_EQ(openDescriptors(), descriptors);
  }
  EXPECT_TRUE(fs::is_symlink(file));
}

// Writers of one file at once each write it whole, by its own name or through a link to it, which each follows as the other gives
// the file new bytes.
TEST(WholeFile, WritersOfOneFileAtOnceEachWriteItWhole) {
  for (const bool throughALink : {false, true}) {
    SCOPED_TRACE(throughALink ? "through a link" : "by its name");
    const ArtFolder folder;
    if (throughALink) fs::create_symlink("file", folder / "link");
    const fs::path name = folder / (throughALink ? "link" : "file");
    const std::string first(100000, 'a');
    const std::string second(50000, 'b');
    const auto write = [&](const std::string& bytes) {
      for (int time = 0; time < 50; ++time) sdl::writeWholeFile(name, bytes);
    };
    std::thread other([&] { EXPECT_NO_THROW(write(second)); });
    EXPECT_NO_THROW(write(first));
    other.join();
    const std::string written = folder.read("file");
    EXPECT_TRUE(written == first || written == second);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), throughALink ? 2 : 1);
  }
}

TEST(WholeFile, APictureIsTheImageLibrarysOwn) {
  const ArtFolder folder;
  const sdl::SurfaceHandle picture = stripes(300, 200);
  IMG_SavePNG(picture.get(), (folder / "theirs.png").c_str());
  sdl::saveImage(folder.path() / "ours.png", *picture);
  EXPECT_EQ(folder.read("ours.png"), folder.read("theirs.png"));
  IMG_SaveJPG(picture.get(), (folder / "theirs.jpg").c_str(), 80);
  sdl::saveImage(folder.path() / "ours.jpg", *picture, 80);
  EXPECT_EQ(folder.read("ours.jpg"), folder.read("theirs.jpg"));
}

// Each place fails the write at another step: opening, writing, or taking the name.
TEST(WholeFile, AFileThatCannotBeWrittenIsNamedWithItsCauseAndLeftAsItWas) {
  const std::string bytes(64 << 10, 'x');
  const sdl::SurfaceHandle picture = stripes(256, 256);
  for (const FailingPlace::Kind kind : FailingPlace::all) {
    for (const bool asPicture : {false, true}) {
      const FailingPlace place(kind, "saved.png");
      SCOPED_TRACE(place.file().string() + ": " + place.cause());
      if (place.unavailable()) {
        std::cout << "A case is left out: " << *place.unavailable() << '\n';
        break;
      }
      const std::vector<std::string> before = place.names();
      const auto write = [&] {
        if (asPicture) {
          sdl::saveImage(place.file(), *picture);
        } else {
          sdl::writeWholeFile(place.file(), bytes);
        }
      };
      EXPECT_THAT(write,
                  ThrowsMessage<std::runtime_error>(StrEq("cannot write " + sdl::quote(place.file().string()) + ": " + place.cause())));
      EXPECT_EQ(place.names(), before);
      if (place.old()) {
        std::ostringstream kept;
        kept << std::ifstream(place.file(), std::ios::binary).rdbuf();
        EXPECT_EQ(kept.str(), *place.old());
      }
    }
  }
  EXPECT_TRUE(fs::is_character_file("/dev/full"));
}

}  // namespace
}  // namespace test
