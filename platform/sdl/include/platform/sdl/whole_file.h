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
/// not yet, and they stay links; so is the file that a descriptor of the process's holds, named as /dev/stdout, /dev/fd/N or
/// /proc/self/fd/N name it, where a name of its own still leads to it. A name that leads, however, to no regular file is written as
/// a stream, in place: a pipe, a named pipe, a terminal or a device is opened through the name, a socket that is one of the
/// process's descriptors is written through it, and one bound at the name is connected to, which a name longer than the
/// system takes for a socket (107 bytes) cannot be: "File name too long". A descriptor's file that has no name (it
/// was removed, or made with none) cannot be written whole and is refused, "it leads to a file that has no name, which cannot be
/// written whole", as is a descriptor that holds no file at all, "it leads to no file, device, pipe or socket, which could take the
/// bytes"; either is left as it was. Throws std::runtime_error, "cannot write \"<file>\": <cause>", the cause of a write through links
/// beginning "it links to \"<where they lead>\": ", and leaves nothing of its own behind; where only the folder's entry failed to
/// reach the disk, the name holds the new bytes. A call that a signal cuts short, with or without SA_RESTART, is made again (the
/// open of a pipe that waits for its reader goes on waiting); a close is not, as it has let the descriptor go all the same, and
/// fails nothing when cut short: it comes after the bytes' sync, or for a stream after their last write. A pipe or a socket whose
/// reader leaves before the last byte fails the write, "Broken pipe", and ends nothing, whatever the program does with SIGPIPE: the
/// thread holds the signal back while it writes, and takes off the one that the write raises, which the system raises for the thread
/// alone; what the program does with it, the thread's mask and every signal that waited before, for the thread or for the process,
/// are left as they were.
void writeWholeFile(const std::filesystem::path& file, std::string_view bytes);

/// Writes the picture as a PNG file, or as a JPEG file of that quality (1 to 100), as `writeWholeFile` writes.
void saveImage(const std::filesystem::path& file, SDL_Surface& picture, std::optional<int> jpegQuality = std::nullopt);

}  // namespace sdl
