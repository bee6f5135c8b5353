#pragma once

#include <filesystem>

/// Where the user keeps things, by the XDG rules. None of these folders need exist.
namespace zingaroo::platform {

/// $HOME if it is an absolute path, or else the home that the system's user database gives the user, which then
/// becomes $HOME so that every folder found from it agrees. Throws `std::runtime_error` if there is none, since
/// the game would otherwise keep its data in the root folder.
std::filesystem::path homeFolder();

/// "zingaroo" in $XDG_DATA_HOME, or in ~/.local/share if that is not an absolute path. Finds the home first, and
/// throws as that does.
std::filesystem::path dataFolder();

/// The one named in user-dirs.dirs, or ~/Documents. Right only once the home has been found.
std::filesystem::path documentsFolder();

} // namespace zingaroo::platform
