#pragma once

#include "runtime/services/documents.h"

#include <filesystem>

namespace zingaroo::platform {

enum class Durability {
    Synced,   ///< On the disk when the call returns, so that it survives a power cut.
    Unsynced, ///< Survives the end of the program only. For tests that save thousands of times.
};

/// Gives the file the new bytes or leaves it as it was, whenever the program is killed. Makes its folder if need be.
///
/// A failure leaves nothing behind and puts the reason in `error`. A kill at the very last step can leave the hidden
/// file ".<name>.new", which the next replacement takes away.
bool replaceFile(const std::filesystem::path& path, std::string_view bytes, std::string* error = nullptr,
                 Durability durability = Durability::Synced);

/// Fails for anything but a regular file of at most 16 MiB.
FileContent readFile(const std::filesystem::path& path);

} // namespace zingaroo::platform
