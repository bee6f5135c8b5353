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

/// What `replaceFile` does where a symbolic link stands in the file's place.
enum class AtLink {
    SaveThrough, ///< The regular file that the link leads to gets the bytes; the link stays.
    Refuse,      ///< Nothing is written, and the link stays as it is.
};

/// Gives the file the new bytes or leaves it as it was, whenever the program is killed. Makes its folder if need be;
/// links to folders on the way are followed. Only a regular file is replaced, or a new one made where there is
/// nothing: a link to anything else, or to nothing, is refused, and so is a folder, a device, a pipe or a socket in the
/// file's place, so that nothing is made, or put in the place of such a thing, out there. The replaced file's
/// permissions (and, for root, its owner) carry over to the new one.
///
/// The new bytes are written beside the file under a hidden name ".<name>.new-<16 hex digits>" that nothing held, made
/// so that it takes the place of nothing; nothing found there is ever removed. The new file then changes places with
/// what stands in the file's place in one step, and what that puts aside is looked at: a regular file goes, and
/// anything else that came there meanwhile is put back at once. Only where the file system cannot exchange two names
/// is what stands there looked at first and then replaced, so that something that takes its place in between is
/// replaced too.
///
/// A failure leaves nothing behind and puts the reason in `error`; more than `largestFile` bytes are refused, since
/// they could not be read back. A kill at the very last step can leave the hidden file, holding the old or the new
/// bytes whole.
bool replaceFile(const std::filesystem::path& path, std::string_view bytes, std::string* error = nullptr,
                 Durability durability = Durability::Synced, AtLink atLink = AtLink::SaveThrough);

/// Takes away the hidden files that replacements in `folder` left when they were killed at their last step. For a
/// folder of the program's own only: out there, nothing is ever taken away.
void removeLeftovers(const std::filesystem::path& folder);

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
