#pragma once

#include "platform/storage/instance_lock.h"

#include <filesystem>
#include <optional>

namespace zingaroo::app {

/// A start of the game on a data folder that another copy holds, as when the player opens the game again from its
/// shortcut. It asks that copy to bring its window to the front; where that cannot be done, it says why in a window of
/// its own, until the player closes it. Either way it writes a line on standard error.
///
/// Gives the program's exit code: 0 if the other copy's window is in front, 1 if not. Gives nothing if the other copy
/// ended meanwhile and `lock` is this start's now, so that it may play.
std::optional<int> meetRunningCopy(platform::InstanceLock& lock, const std::filesystem::path& dataFolder,
                                   char** arguments);

} // namespace zingaroo::app
