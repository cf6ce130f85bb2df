#pragma once

#include <SDL.h>

#include <filesystem>
#include <optional>
#include <string_view>

namespace sdl {

/// Writes `bytes` as `file`, whole or not at all: they go to a new file beside it, which takes the file's name once they are all on
/// the disk, so that the name holds either what it held before or all of the new bytes; the folder's new entry is then on the disk
/// too. A file written again keeps its owner and group where the process may give them, and its mode as far as the system lets the
/// process give it: a user outside the group that the file keeps cannot give it the bit that runs it as its group, which it then
/// goes without (docs/owners.md says which bits each user keeps). Through links, the file that they lead to is written, there or
/// not yet, and they stay links.
///
/// A name of one of the process's own descriptors (/dev/stdout, /dev/stderr, /dev/stdin, /dev/fd/N, /proc/self/fd/N,
/// /proc/thread-self/fd/N, /proc/P/fd/N or /proc/P/task/T/fd/N of its own threads), or one whose links lead to one, is written
/// through that descriptor, as a stream, where it stands, whatever it holds: a file at its offset, or at its end where it is open to
/// append, past which the descriptor then stands, so that what the process writes through it later lands after the bytes; a pipe,
/// a terminal, a socket or a device as they take them. The descriptor stays open as it was. One that is not open for writing is
/// refused, "it leads to a descriptor of the process's own that is not open for writing", as is one that holds no file at all,
/// "it leads to no file, device, pipe or socket, which could take the bytes". Any other name that leads to no regular file is
/// written as a stream, in place: a pipe, a named pipe, a terminal or a device is opened through the name. A socket that is none of
/// the process's descriptors, as one bound at the name, no name opens: it is refused, "it leads to a socket that is none of the
/// process's own descriptors, which no name opens", and left as it was. Another process's descriptor's file that has no name (it
/// was removed, or made with none) cannot be written whole and is refused, "it leads to a file that has no name, which cannot be
/// written whole".
///
/// Throws std::runtime_error, "cannot write \"<file>\": <cause>", the cause of a write through links beginning "it links to
/// \"<where they lead>\": ", and leaves nothing of its own behind; where only the folder's entry failed to reach the disk, the name
/// holds the new bytes. A call that a signal cuts short, with or without SA_RESTART, is made again (the open of a pipe that waits
/// for its reader goes on waiting); a close is not, as it has let the descriptor go all the same, and fails nothing when cut short:
/// it comes after the bytes' sync, or for a stream after their last write. A pipe or a socket whose reader leaves before the last
/// byte fails the write, "Broken pipe", and ends nothing, whatever the program does with SIGPIPE: a socket is sent the bytes so
/// that no signal is raised, and a pipe is written by a thread made for the write, which holds every signal back and ends with
/// the SIGPIPE that the system raises for it alone. What the program does with the signal, the calling thread's mask and every
/// signal that waits, for a thread or for the process, with what it carries, are left as they were, under any limit of the
/// signals that may wait. Where no thread can be made, a write to a pipe fails with the system's words for it. A descriptor that takes
/// the bytes in turns (a pipe, a socket, a terminal) is waited on until it has taken them all, whatever its mode: one that its holder
/// left non-blocking is left so, as every holder of its open file shares the mode. A write to a file that would pass the process's
/// limit of a file's size fails, "File too large", and ends nothing, whatever the program does with SIGXFSZ: a file written through a
/// descriptor is refused before its first byte, and the new file beside one written by name is removed; the calling thread holds the
/// signal back while it writes and takes the one that the write raises, or where one waits already, the file is written as a pipe
/// is, so that what the program does with it, the thread's mask and every signal that waits are as they were.
void writeWholeFile(const std::filesystem::path& file, std::string_view bytes);

/// Writes the picture as a PNG file, or as a JPEG file of that quality (1 to 100), as `writeWholeFile` writes.
void saveImage(const std::filesystem::path& file, SDL_Surface& picture, std::optional<int> jpegQuality = std::nullopt);

}  // namespace sdl
