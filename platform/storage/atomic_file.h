#pragma once

#include "runtime/services/documents.h"

#include <filesystem>

namespace zingaroo::platform {

enum class Durability {
    Synced,   ///< On the disk when the call returns, so that it survives a power cut.
    Unsynced, ///< Survives the end of the program only. For tests that save thousands of times.
};

/// The most that `readFile` reads unless told otherwise, and so the most that `replaceFile` writes: 16 MiB.
inline constexpr std::size_t largestFile = std::size_t{16} << 20;

/// Gives the file the new bytes or leaves it as it was, whenever the program is killed. Makes its folder if need be.
/// A symbolic link stays in place, and the regular file that it leads to gets the bytes; a link to anything else, or
/// to nothing, is refused, so that nothing is made, or put in the place of a folder, a device or a pipe, out there.
///
/// A failure leaves nothing behind and puts the reason in `error`; more than `largestFile` bytes are refused, since
/// they could not be read back. A kill at the very last step can leave the hidden file ".<name>.new", which the next
/// replacement takes away.
bool replaceFile(const std::filesystem::path& path, std::string_view bytes, std::string* error = nullptr,
                 Durability durability = Durability::Synced);

/// Fails for anything but a regular file of at most `largest` bytes, and opens nothing else: never waits for a pipe nor
/// wakes a device. A link that leads to nothing fails too, as its name is taken.
FileContent readFile(const std::filesystem::path& path, std::size_t largest = largestFile);

/// Renames the file at `path`, so that nothing is ever saved over it, to "<name>.unreadable-1" or the next free number
/// beside it. A link is renamed itself, in its own folder, and what it leads to stays as it is. Gives the new name, or
/// the reason in `error` (which is "no such file" if there was none).
std::filesystem::path setAside(const std::filesystem::path& path, std::error_code& error);

/// Leaves a second name beside `path` for the file that it leads to, in the same manner, while the file stays where
/// it is. The copy costs nothing where the file system can give a file two names.
std::filesystem::path keepCopyAside(const std::filesystem::path& path, std::error_code& error);

} // namespace zingaroo::platform
