#pragma once

#include <filesystem>

/// Where the user keeps things, by the XDG rules. None of these folders need exist.
namespace zingaroo::platform {

/// "zingaroo" in $XDG_DATA_HOME, or in ~/.local/share if that is not an absolute path.
std::filesystem::path dataFolder();

/// The one named in user-dirs.dirs, or ~/Documents.
std::filesystem::path documentsFolder();

} // namespace zingaroo::platform
